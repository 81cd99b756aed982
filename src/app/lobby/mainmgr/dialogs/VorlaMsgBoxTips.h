#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// A short text that slides in and goes away by itself, or at any key or tap, which puts away the
/// others that show or are still on their way with it.
class VorlaMsgBoxTips : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxTips(std::string text) : _text(std::move(text)) {}

  void OnKeyClick(KeyName /*key*/) override { CloseWithKin(); }
  bool KeepsFocusBeneath() const override { return true; }
  std::optional<Stacking> Stacks() const override { return Stacking{.text = _text, .most = 3}; }

protected:
  void OnCreate() override;
  void ShowAnimation() override;
  bool IsBackMask() const override { return false; }
  void OnTouchEnded(const Touch& /*touch*/) override { CloseWithKin(); }

private:
  void TurnToPortrait(Node& layout);

  std::string _text;
  Handle<Node> _image;
  float _restingHeight = 0;
};

}  // namespace vorla
