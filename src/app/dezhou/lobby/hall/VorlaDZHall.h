#pragma once

#include <array>
#include <functional>

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla::dz {

/// The Hold'em hall: quick start, the rooms, the way out and help, ringed for Up and Down.
class VorlaDZHall : public VorlaModuleLayer {
public:
  static constexpr float SLIDE = 550;
  static constexpr Seconds SLIDE_TIME = 0.25;
  static constexpr Seconds ROOMS_DELAY = 0.5;
  static constexpr Seconds EXIT_DELAY = 0.8;

  struct Delegate {
    std::function<void()> rooms;  ///< shows the room screen in place of the hall
    int gtype = 0;                ///< the game, for the hall's farewell
  };

  /// `isSend`: right after loading, when the hall announces itself to the server.
  VorlaDZHall(VorlaModuleMgr& moduleMgr, Delegate delegate, bool isSend);

private:
  /// By the order of the focus ring.
  enum class Choice { Help = 1, QuickStart = 2, ChooseRoom = 3, Exit = 4 };

  void OnCreate() override;
  void OnShow() override;
  void OnKeypadBack() override { OnExitClick(); }
  void OnHighlightButton(const Handle<Widget>& button) override;
  void OnFocusShown(bool shown) override;
  void ShowLook();

  void OnQuickStartClick();
  void OnChooseRoomClick();
  void OnExitClick();
  void OnHelpClick();
  bool Choose(Choice choice, const Handle<Widget>& button);

  void ShowBtnAni();
  void HideBtnAni();
  void ExitGames();

  Delegate _delegate;
  bool _isSend = false;
  bool _lock = false;
  Choice _selectIndex = Choice::QuickStart;
  Handle<Widget> _quickStartButton;
  Handle<Widget> _chooseRoomButton;
  Handle<Widget> _exitButton;
  Handle<Widget> _helpButton;
  Handle<Node> _csbSel1;
  Handle<Node> _csbSel2;
  bool _lookOnHelp = false;  ///< the focus look is the help button's own, not the frames
  bool _covered = false;     ///< a box lies over the hall, which then shows no focus look
};

}  // namespace vorla::dz
