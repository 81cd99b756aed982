/*
 * Builds the box that shows a unit total beside its worth in gold and offers up to three ways on.
 * OnCreate fills the layout and wires the buttons, OnShow adds the first-use mark, and both ways
 * of exchanging send the same command, the fisherman's with a tag of 1. No amount is sent: the
 * total is only displayed. A stored flag, read by OnShow and set by OnFishermanClick, keeps the
 * mark coming back until the fisherman button is first used.
 */
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMerge.h"

#include <limits>

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"

namespace vorla {
namespace {

constexpr std::string_view FISHERMAN_USED = "fruit_machine_back_newbee";
constexpr std::int64_t GOLD_PER_UNIT = 1000;
constexpr float SPREAD = 70;

/// The gold that the units change into, held at the largest or the smallest amount.
std::int64_t GoldOf(std::int64_t units) {
  std::int64_t gold = 0;
  // The builtin reports an overflow instead of wrapping: 5 units give 5000, while 10^16 units do
  // not fit and give the largest amount.
  if (!__builtin_mul_overflow(units, GOLD_PER_UNIT, &gold)) return gold;
  return units > 0 ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
}

bool FishermanOn() {
  return !G_VorlaAllData->GetUserData().GetUserInfo().is_close_fish;
}

}  // namespace

void VorlaMsgBoxFruitMachineMerge::OnCreate() {
  _layout = AddLayout("csb_vl_fruit_machine_merge.csb");
  _layout->find<Label>("Text_Currency")->setText(std::to_string(_total));
  _layout->find<Label>("Text_gold")->setText(std::to_string(GoldOf(_total)));
  BindCloseButton(*_layout, "Button_back");
  const auto ok = _layout->find<Widget>("Button_ok");
  const auto again = _layout->find<Widget>("Button_again");
  const auto fisherman = _layout->find<Widget>("Button_fisherman");
  ok->onClick([this] { OnConfirmClick(); });
  again->onClick([this] { Close(); });
  fisherman->onClick([this] { OnFishermanClick(); });

  if (FishermanOn()) {
    AddButton(fisherman);
    AddButton(again);
    AddButton(ok);
    LinkRow({fisherman, again, ok}, Wrap::Around);
  } else {
    fisherman->setVisible(false);
    // With the fisherman hidden, the other two buttons move 70 apart from their places to fill the
    // row.
    ok->setX(ok->position().x + SPREAD);
    again->setX(again->position().x - SPREAD);
    AddButton(ok);
    AddButton(again);
    LinkRow({again, ok}, Wrap::Around);
  }
  // Has to come after the moves above, because the marker copies the button's x at this moment.
  OnHighlightButton(GetSelectedButton());
}

void VorlaMsgBoxFruitMachineMerge::OnShow() {
  if (G_Storage->getInteger(FISHERMAN_USED) == 0 && FishermanOn()) {
    _layout->find("Sprite_newbee")->setVisible(true);
  }
}

void VorlaMsgBoxFruitMachineMerge::OnHighlightButton(const Handle<Widget>& control) {
  if (control) _layout->find("Sprite_sel")->setX(control->position().x);
}

void VorlaMsgBoxFruitMachineMerge::OnConfirmClick() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GAME_CURRENCY_EXCHANGE_GOLD);
  Close();
}

void VorlaMsgBoxFruitMachineMerge::OnFishermanClick() {
  if (G_Storage->getInteger(FISHERMAN_USED) == 0) {
    _layout->find("Sprite_newbee")->setVisible(false);
    G_Storage->setInteger(FISHERMAN_USED, 1);
    G_Storage->flush();
  }
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GAME_CURRENCY_EXCHANGE_GOLD, Json::object({{"tag", 1}}));
  Close();
}

}  // namespace vorla
