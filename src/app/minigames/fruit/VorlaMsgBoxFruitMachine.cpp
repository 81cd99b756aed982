/*
 * Plays the shared machine from a remote's keys and leads a newcomer through them. `_newbeeLock`
 * holds the guide's step: 1 holds back up, down and OK, 2 holds back only OK, 3 lets them all
 * through, 4 follows a started spin and 5 is the end. Storage remembers what was learned, so a
 * later visit begins at 1, 3 or 5.
 */
#include "app/minigames/fruit/VorlaMsgBoxFruitMachine.h"

#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/FruitBoard.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr std::string_view BETS_LEARNED = "fruit_machine_newbee_1";
constexpr std::string_view SPIN_LEARNED = "fruit_machine_newbee_2";
constexpr std::string_view MENU_LEARNED = "fruit_machine_menu_newbee";

constexpr const char* HINTS[] = {"Sprite_newbee_l_r", "Sprite_newbee_down", "Sprite_newbee_up",
                                 "Sprite_newbee_ok", "Sprite_newbee_ok_sel"};

bool Learned(std::string_view key) {
  return G_Storage->getInteger(key) != 0;
}

void Learn(std::string_view key) {
  G_Storage->setInteger(key, 1);
  G_Storage->flush();
}

}  // namespace

void VorlaMsgBoxFruitMachine::OnCreate() {
  // The base must come first: `_layout` and the buttons used below are its fields, and nothing
  // here fills them.
  FruitMachineCore::OnCreate();
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _selBettingList[area - 1]->onClick([this, area] { OnAreaClick(area); });
  }
  _allButton->onClick([this] { Flash(_allButton); });
  HideHints();
  _layout->find("Sprite_menu_newbee")->setVisible(false);
  if (!Learned(BETS_LEARNED)) {
    ShowHint("Sprite_newbee_l_r", true);
    _newbeeLock = 1;
  } else if (!Learned(SPIN_LEARNED)) {
    _newbeeLock = 3;
  }
  if (!Learned(MENU_LEARNED) && !G_VorlaAllData->GetUserData().GetUserInfo().is_close_fish) {
    _layout->find("Sprite_menu_newbee")->setVisible(true);
  }
}

void VorlaMsgBoxFruitMachine::ShowHint(std::string_view name, bool shown) const {
  _layout->find(name)->setVisible(shown);
}

void VorlaMsgBoxFruitMachine::HideHints() const {
  for (const char* hint : HINTS) {
    ShowHint(hint, false);
  }
}

void VorlaMsgBoxFruitMachine::OnArrow(int step) {
  if (_newbeeLock == 1) {
    ShowHint("Sprite_newbee_l_r", false);
    ShowHint("Sprite_newbee_down", true);
    ShowHint("Sprite_newbee_up", true);
    _newbeeLock = 2;
  }
  SelectArea(step);
  // The down hint points at the chosen area.
  const auto down = _layout->find("Sprite_newbee_down");
  // The button and the hint can have different parents, so the centre goes through world
  // coordinates. Only x is taken, and the hint keeps its height.
  if (down->isVisible()) {
    const auto button = _selBettingList[_selBettingIndex - 1];
    down->setX(down->parent()->toLocal(button->toWorld(button->size().center())).x);
  }
}

void VorlaMsgBoxFruitMachine::OnKeypadLeft() {
  OnArrow(-1);
}

void VorlaMsgBoxFruitMachine::OnKeypadRight() {
  OnArrow(1);
}

/// False while the guide still waits for the arrows.
bool VorlaMsgBoxFruitMachine::GuideUpDown() {
  if (_newbeeLock < 2) return false;
  // The key press that ends step 2 also does its own work, since true is returned after the hints
  // change.
  if (_newbeeLock == 2) {
    ShowHint("Sprite_newbee_down", false);
    ShowHint("Sprite_newbee_up", false);
    ShowHint("Sprite_newbee_ok", true);
    ShowHint("Sprite_newbee_ok_sel", true);
    _newbeeLock = 3;
  }
  return true;
}

void VorlaMsgBoxFruitMachine::OnKeypadUp() {
  // The guide is asked first, so it moves on even while the board cannot play.
  if (GuideUpDown() && CanPlay()) OnAddEveryArea();
}

void VorlaMsgBoxFruitMachine::OnKeypadDown() {
  if (GuideUpDown()) OnAreaClick(_selBettingIndex);
}

void VorlaMsgBoxFruitMachine::OnKeypadConfirm() {
  if (_newbeeLock < 3) return;
  // Step 3 is left in OnStartReplyGuide and not here, so an OK that brings no start reply can be
  // repeated, though the bets already count as learned.
  if (_newbeeLock == 3) {
    HideHints();
    Learn(BETS_LEARNED);
  } else if (_newbeeLock == 4) {
    HideHints();
    _newbeeLock = 5;
    Learn(SPIN_LEARNED);
  }
  OnConfirmClick();
}

void VorlaMsgBoxFruitMachine::OnMenuClick() {
  if (!CanPlay()) return;
  OpenOwn(BOX_TYPE::MB_FRUIT_MACHINE_MENU);
  if (!Learned(MENU_LEARNED)) {
    _layout->find("Sprite_menu_newbee")->setVisible(false);
    Learn(MENU_LEARNED);
  }
}

void VorlaMsgBoxFruitMachine::OnStartReplyGuide() {
  if (_newbeeLock == 3) _newbeeLock = 4;
}

void VorlaMsgBoxFruitMachine::OnSpinEndGuide() {
  // An OK at step 4 may already have ended the guide. Otherwise the OK hint returns with another
  // picture, and step 4 waits for the next press.
  if (Learned(SPIN_LEARNED)) return;
  const auto hint = _layout->find<Sprite>("Sprite_newbee_ok");
  hint->setPicture("fruitMachine/fm_newbee_5.png");
  hint->setVisible(true);
  ShowHint("Sprite_newbee_ok_sel", true);
  _newbeeLock = 4;
}

}  // namespace vorla
