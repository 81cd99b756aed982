/*
 * Shows the help pages, one tab at a time: a picture for the earlier tabs and a scrolling list for
 * the last. OnTabClick is where a page is put up, whether a touch or a key asked for it; StepTab
 * reaches it by pressing the tab's button. _selectIndex counts from 1, while the arrays count from
 * 0.
 */
#include "app/dezhou/lobby/help/HallHelpDZ.h"

#include <algorithm>

#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/widget/ScrollView.h"

namespace vorla::dz {
namespace {

// The order must match the tab numbers that OnTabClick and PictureOf test.
constexpr std::array<const char*, HallHelpDZ::TABS> TAB_NAMES{
    "Button_wanfa", "Button_caozuo", "Button_gongneng", "Button_changjian"};
constexpr float CONTROLS_DROP = 12;

const char* PictureOf(int tab) {
  switch (tab) {
    case 1: return "dezhou/loading/dz_help_wanfa.png";
    case 2: return "dezhou/loading/dz_help_caozuo.png";
    default:
      return G_Settings->IsTv() ? "dezhou/loading/dz_help_gongneng.png"
                                : "dezhou/loading/dz_help_gongneng1.png";
  }
}

}  // namespace

void HallHelpDZ::OnCreate() {
  const auto layout = AddLayout("dezhou/csb_dz_hall_help.csb");
  for (int tab = 1; tab <= TABS; ++tab) {
    const auto button = layout->find<Widget>(TAB_NAMES.at(tab - 1));
    button->onClick([this, tab] { OnTabClick(tab); });
    _btnList.at(tab - 1) = button;
  }
  _newbieButton = layout->find<Widget>("Button_newbie");
  _newbieButton->onClick([this] { OnNewbieClick(); });
  BindCloseButton(*layout, "Button_back");
  _helpSprite = layout->find<Sprite>("Sprite_help");
  // The layout's height is kept so that the second tab's drop of 12 is taken from it each time and
  // does not add up.
  _helpSpriteY = _helpSprite->position().y;
  _queScrollView = layout->find<ScrollView>("ScrollView_que");
  OnTabClick(1);
}

void HallHelpDZ::OnTabClick(int tab) {
  _selectIndex = tab;
  SelectEffect();
  const bool questions = tab == TABS;
  _helpSprite->setVisible(!questions);
  _newbieButton->setVisible(tab == 1);
  _queScrollView->setVisible(questions);
  // The last tab has no picture, so PictureOf is not asked for one.
  if (questions) return;
  _helpSprite->setPicture(PictureOf(tab));
  _helpSprite->setY(tab == 2 ? _helpSpriteY - CONTROLS_DROP : _helpSpriteY);
}

void HallHelpDZ::SelectEffect() {
  for (int tab = 1; tab <= TABS; ++tab) {
    _btnList.at(tab - 1)->setSelected(tab == _selectIndex);
  }
}

void HallHelpDZ::StepTab(int step) {
  // TABS is added because % keeps a negative sign in C++. With four tabs, a step of -1 from tab 1
  // gives (0 - 1 + 4) % 4 + 1 = 4, and a step of 1 from tab 4 gives 1.
  _selectIndex = (_selectIndex - 1 + step + TABS) % TABS + 1;
  // The tab lights up at once, while its page waits for the delayed press.
  SelectEffect();
  TouchTrigger::triggerTouchWithDelay(*_btnList.at(_selectIndex - 1));
}

void HallHelpDZ::Scroll(int step) {
  // The percentage is kept when another tab is shown, and keys change it only while the list is
  // visible.
  if (!_queScrollView->isVisible()) return;
  _scrollpercent = std::clamp(_scrollpercent + step, 0, 100);
  _queScrollView->jumpToPercent(static_cast<float>(_scrollpercent));
}

void HallHelpDZ::OnKeypadConfirm() {
  // The button is visible only on the first tab, so confirm does nothing on the others.
  if (_newbieButton->isVisible()) TouchTrigger::triggerTouchWithDelay(*_newbieButton);
}

void HallHelpDZ::OnNewbieClick() {
  // The help closes even when no guide is registered to open.
  if (G_VorlaMsgBoxDefine->IsRegistered(BoxesDZ::NewbieGuideDZ)) OpenBox(BoxesDZ::NewbieGuideDZ);
  Close();
}

}  // namespace vorla::dz
