#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Asks whether the player leaves the fisherman or plays on.
class VorlaMsgBoxFishermanLogout : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxFishermanLogout(Handle<VorlaMsgBox> fisherman)
      : _delegate(std::move(fisherman)) {}

protected:
  void OnCreate() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  void OnConfirmClick();

  Handle<VorlaMsgBox> _delegate;
  Handle<Node> _layout;
};

}  // namespace vorla
