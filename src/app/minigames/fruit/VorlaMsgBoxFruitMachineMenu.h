#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The television machine's menu: on to the fisherman, the shop, or the rules.
class VorlaMsgBoxFruitMachineMenu : public VorlaMsgBox {
protected:
  void OnCreate() override;
  bool IsBackMask() const override { return false; }
  bool IsShowAnimation() const override { return false; }
  void OnHighlightButton(const Handle<Widget>& control) override;
  void OnKeypadLeft() override { Close(); }
  void OnKeypadRight() override { Close(); }

private:
  void OnFishermanClick();

  Handle<Node> _layout;
};

}  // namespace vorla
