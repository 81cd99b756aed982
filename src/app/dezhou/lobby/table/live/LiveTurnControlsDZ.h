/*
 * Two forms of one turn-control interface. The phone form keeps a PhoneActions model beside
 * handles to the widgets and hooks of its buttons, slider and automatic actions. The television
 * form keeps nothing but a callback: it hands over the buttons and the time left at the user's
 * turn, and does nothing on the others' turns or on hiding.
 */
#pragma once

#include <functional>

#include "app/dezhou/lobby/table/core/TurnControlsDZ.h"
#include "app/dezhou/lobby/table/models/PhoneActions.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
class Slider;
class Widget;
}  // namespace vorla

namespace vorla::dz {

/// The phone's form: a ring at the user's seat and buttons on the table, and the automatic
/// actions during the others' turns.
class PhoneTurnControlsDZ : public TurnControlsDZ {
public:
  explicit PhoneTurnControlsDZ(Node& layout);

  bool OnMyTurn(const TurnButtonsDZ& buttons, std::optional<int> left) override;
  void OnOthersTurn(const std::optional<AutoActionViewDZ>& autoActions) override;
  void HideAll() override;

  void MobileOperation(const TurnButtonsDZ& buttons);
  void ShowMobileOperation();
  void HideMobileOperation();
  void ShowMobileAutoButton(const AutoActionViewDZ& view);
  void HideMobileAutoButton();

  void OnMRaiseClick();
  void OnMCallClick();
  void OnMFoldClick();
  // PhoneActions numbers the quick bets 1 to 3, while _mRapidBetButtons is indexed from 0.
  void OnMRapidBetClick(int index);
  void ChipsSliderValue(float percent);
  void OnAutoCheckOrFoldClick();
  void OnAutoCheckClick();
  void OnAutoCallAllClick();

  // The default model offers nothing: until one is built from a turn's buttons, its presses return
  // neither an amount nor a slider to open.
  PhoneActions _actions;
  Handle<Widget> _mRaiseButton;
  Handle<Widget> _mCallButton;
  Handle<Widget> _mFoldButton;
  std::array<Handle<Widget>, 3> _mRapidBetButtons;
  Handle<Node> _raiseBgSprite;
  Handle<Slider> _chipsSlider;
  Handle<Widget> _autoCheckorfoldBtn;
  Handle<Widget> _autoCheckBtn;
  Handle<Widget> _autoCallAllBtn;
  Handle<Node> _autoCheckorfoldHook;
  Handle<Node> _autoCheckHook;
  Handle<Node> _autoCallAllHook;

private:
  void DrawRaiseFace();
  void Send(Chips num);
  void Tick(const Handle<Node>& hook, int code);
  void SetEnabled(const Handle<Widget>& button, bool enabled);

  bool _sliderShown = false;
};

/// The television's form: the action pad, opened at the user's turn unless one is showing.
class TvTurnControlsDZ : public TurnControlsDZ {
public:
  // The callback must hold a target, since OnMyTurn calls it unchecked and an empty std::function
  // throws std::bad_function_call.
  explicit TvTurnControlsDZ(std::function<void(const TurnButtonsDZ&, std::optional<int>)> openPad)
      : _openPad(std::move(openPad)) {}

  bool OnMyTurn(const TurnButtonsDZ& buttons, std::optional<int> left) override {
    _openPad(buttons, left);
    return false;
  }
  void OnOthersTurn(const std::optional<AutoActionViewDZ>& /*autoActions*/) override {}
  void HideAll() override {}

private:
  std::function<void(const TurnButtonsDZ&, std::optional<int>)> _openPad;
};

}  // namespace vorla::dz
