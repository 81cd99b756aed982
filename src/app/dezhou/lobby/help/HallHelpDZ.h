#pragma once

#include <array>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {
class ScrollView;
class Sprite;
}  // namespace vorla

namespace vorla::dz {

/// The help of the Hold'em hall: the rules, the controls and the features as pictures, and the
/// questions as a page that scrolls. Left and Right change the tab, Up and Down scroll the
/// questions, and OK on the rules starts the tutorial.
class HallHelpDZ : public VorlaMsgBox {
public:
  static constexpr int TABS = 4;
  static constexpr int SCROLL_STEP = 10;

  int GetSelectIndex() const { return _selectIndex; }
  int GetScrollPercent() const { return _scrollpercent; }

private:
  void OnCreate() override;
  void OnKeypadLeft() override { StepTab(-1); }
  void OnKeypadRight() override { StepTab(1); }
  void OnKeypadUp() override { Scroll(-SCROLL_STEP); }
  void OnKeypadDown() override { Scroll(SCROLL_STEP); }
  void OnKeypadConfirm() override;

  void OnTabClick(int tab);
  void SelectEffect();
  void StepTab(int step);
  void Scroll(int step);
  void OnNewbieClick();

  int _selectIndex = 1;
  int _scrollpercent = 0;
  std::array<Handle<Widget>, TABS> _btnList;
  Handle<Widget> _newbieButton;
  Handle<Sprite> _helpSprite;
  float _helpSpriteY = 0;
  Handle<ScrollView> _queScrollView;
};

}  // namespace vorla::dz
