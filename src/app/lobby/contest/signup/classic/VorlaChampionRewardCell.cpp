/*
 * Draws one prize row in one of two layouts: a text cell, or an item cell with picture, name and
 * description. ShowPrize has to run first, because it loads the layout that the rank and the name
 * are then put into.
 */
#include "app/lobby/contest/signup/classic/VorlaChampionRewardCell.h"

#include <fmt/core.h>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/Prize.h"
#include "app/lobby/contest/RankMark.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaChampionRewardCell::OnCreate() {
  ShowPrize();
  ShowRank();
  find<Label>("Text_name")->setText(WinnersText());
}

void VorlaChampionRewardCell::ShowPrize() {
  // Anyone and Landlord both read request; only Farmers read request2.
  const ParsedReward prize = PrizeOf(_winners == Winners::Farmers ? _tier.request2 : _tier.request);
  // The first item alone decides. If there is none, or it has no configuration, the row falls back
  // to the text cell.
  const auto item = prize.items.empty() ? std::nullopt : prize.items.front().itemConfig;
  if (!item || !item->IsPhysicalPrize()) {
    setContent(CreateCSBNodeWithAnimation("csb_vl_rank_in_end_cell.csb"));
    find<Label>("Text_reward")->setText(prize.text);
    return;
  }
  setContent(CreateCSBNodeWithAnimation("csb_vl_champion_reward_item_cell.csb"));
  find<Label>("Text_item_name")->setText(item->name);
  find<Label>("Text_item_desc")->setText(item->desc);
  ShowItemPicture(*find<Sprite>("Sprite_item"), item->icon);
}

void VorlaChampionRewardCell::ShowRank() const {
  // A range of ranks goes before the winning side here: ranks 2 to 4 show as a range even in a
  // landlord's row.
  if (_tier.start_rank != _tier.end_rank)
    return ShowRankRange(*this, _tier.start_rank, _tier.end_rank);
  switch (_winners) {
    case Winners::Anyone: return ShowRankMark(*this, _tier.start_rank);
    case Winners::Landlord: return ShowRankPicture(*this, "vl_registration_reward_landlord.png");
    case Winners::Farmers: return ShowRankPicture(*this, "vl_registration_reward_farmers.png");
  }
}

// Here the side goes before the ranks. For Anyone, ranks 1 and 1 give 第1名, and 4 and 8 give 第4至8名.
std::string VorlaChampionRewardCell::WinnersText() const {
  if (_winners != Winners::Anyone) return _winners == Winners::Landlord ? "地主获胜" : "农民获胜";
  if (_tier.start_rank == _tier.end_rank) return fmt::format("第{}名", _tier.start_rank);
  return fmt::format("第{}至{}名", _tier.start_rank, _tier.end_rank);
}

}  // namespace vorla
