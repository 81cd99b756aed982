#pragma once

#include <optional>

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/models/ActionPad.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {
class Label;
}

namespace vorla::dz {

class TurnRingDZ;

/// The television's action pad for the user's turn. The arrows step the amount, OK puts it in,
/// and the ring shows the time left; when it runs out the pad closes and sends nothing.
class CountdownTimerDZ : public VorlaMsgBox {
public:
  explicit CountdownTimerDZ(PadArgumentsDZ arguments);

  void OnUpClick();
  void OnDownClick();
  void OnRightClick();
  void OnLeftClick();
  void OnCenterClick();

  const ActionPad& Model() const { return _pad; }

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  bool IsShowAnimation() const override { return false; }
  bool IsBackMask() const override { return false; }

  void OnKeypadBack() override {}
  void OnKeypadMenu() override {}
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnKeypadUp() override;
  void OnKeypadDown() override;
  void OnKeypadConfirm() override;

private:
  void Press(const char* name);
  void Flash(float angle);
  void Draw();
  void ResetTypeTextPos();
  void SendAndClose(Chips num);

  PadArgumentsDZ _arguments;
  ActionPad _pad;
  Handle<Node> _layout;
  Handle<Label> _chipText;
  Handle<Label> _typeText;
  float _typeY = 0;
};

}  // namespace vorla::dz
