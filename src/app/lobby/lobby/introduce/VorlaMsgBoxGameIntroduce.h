#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Three welcome pictures to page through, under a tune that fades in. OK skips them.
class VorlaMsgBoxGameIntroduce : public VorlaMsgBox {
protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }
  void OnKeypadLeft() override { OnLeftClick(); }
  void OnKeypadRight() override { OnRightClick(); }
  void OnKeypadConfirm() override;
  void OnKeypadBack() override {}

private:
  void EnableTouchInTime(Seconds delay);
  void RaiseVolume();
  void OnLeftClick();
  void OnRightClick();
  void TurnPage(int step, const Handle<Widget>& arrow);

  Handle<Node> _pages;
  Handle<Widget> _leftButton;
  Handle<Widget> _rightButton;
  Ticket _musicSchedule;
  int _curIndex = 1;
  bool _touchEnable = false;
};

}  // namespace vorla
