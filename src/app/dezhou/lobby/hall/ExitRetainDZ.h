#pragma once

#include <functional>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::dz {

/// Asks before the player leaves Hold'em. Confirm runs the callback; cancel, back and Back do not.
class ExitRetainDZ : public VorlaMsgBox {
public:
  explicit ExitRetainDZ(std::function<void()> fun) : _fun(std::move(fun)) {}

private:
  void OnCreate() override;
  void OnHighlightButton(const Handle<Widget>& button) override;
  void OnConfirmClick();

  std::function<void()> _fun;
  Handle<Widget> _confirmButton;
  Handle<Widget> _fishermanButton;
  Handle<Node> _selSprite;
};

}  // namespace vorla::dz
