#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The last welcome page. After a moment, any key or touch leads to the lobby.
class VorlaMsgBoxGameIntroduceEnd : public VorlaMsgBox {
public:
  void OnKeyClick(KeyName /*key*/) override { ContinueClick(); }

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }
  void OnTouchEnded(const Touch& /*touch*/) override { ContinueClick(); }

private:
  void ContinueClick() const;

  Handle<Node> _continueSprite;
  bool _touchEnable = false;
};

}  // namespace vorla
