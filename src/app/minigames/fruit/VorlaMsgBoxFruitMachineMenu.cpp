/*
 * Builds the machine's menu as one column of buttons that wraps around at its ends: the fisherman,
 * the shop and the help. A player with `is_close_fish` gets only the last two, on a shorter
 * background.
 */
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMenu.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/minigames/MiniGameBoxes.h"

namespace vorla {
namespace {

constexpr float SHORT_MENU = 0.7F;

}  // namespace

void VorlaMsgBoxFruitMachineMenu::OnCreate() {
  _layout = AddLayout("csb_vl_fruit_machine_menu.csb");
  const auto fisherman = _layout->find<Widget>("btnFisherman");
  const auto topUp = _layout->find<Widget>("btnTopUp");
  const auto help = _layout->find<Widget>("btnDescribe");
  fisherman->onClick([this] { OnFishermanClick(); });
  topUp->onClick([] { OpenBox(BOX_TYPE::MB_SHOP); });
  help->onClick([] { OpenBox(BOX_TYPE::MB_FRUIT_MACHINE_HELP); });

  if (G_VorlaAllData->GetUserData().GetUserInfo().is_close_fish) {
    // The fisherman is off for this player: the other two move up.
    fisherman->setVisible(false);
    // Read before the top-up button moves, or its old place would be lost: with heights 300, 200
    // and 100, top-up goes to 300 and help to 200.
    const float topUpHeight = topUp->position().y;
    topUp->setY(fisherman->position().y);
    help->setY(topUpHeight);
    const auto background = _layout->find("Sprite_bg");
    background->setScale({background->scale().x, SHORT_MENU});
    // The hidden button is neither added nor linked, so the column does not lead to it.
    AddButton(topUp);
    AddButton(help);
    LinkColumn({topUp, help}, Wrap::Around);
  } else {
    AddButton(fisherman);
    AddButton(topUp);
    AddButton(help);
    LinkColumn({fisherman, topUp, help}, Wrap::Around);
  }
}

// The buttons stand in one column, so the mark needs only their height.
void VorlaMsgBoxFruitMachineMenu::OnHighlightButton(const Handle<Widget>& control) {
  _layout->find("Sprite_sel")->setY(control->position().y);
}

void VorlaMsgBoxFruitMachineMenu::OnFishermanClick() {
  // The box closes without waiting for the answer.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GAME_CURRENCY_EXCHANGE_GOLD, Json::object({{"tag", 1}}));
  Close();
}

}  // namespace vorla
