/*
 * Sorts the prize tiers by start rank and turns each into one or two list rows. The layout's list
 * view is replaced first, because the rows go into the replacement.
 */
#include "app/lobby/contest/signup/classic/VorlaChampionReward.h"

#include <algorithm>

#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/signup/classic/VorlaChampionRewardCell.h"

namespace vorla {

void VorlaChampionReward::OnCreate() {
  addCentered(CreateCSBNodeWithAnimation("csb_vl_champion_reward.csb"));
  _list = VorlaMyListView::Replace(find<ListView>("List_rewards"));
  ReloadRankListView();
}

void VorlaChampionReward::ReloadRankListView() {
  using enum VorlaChampionRewardCell::Winners;
  std::ranges::stable_sort(_tiers, {}, &ContestRewardTier::start_rank);
  for (const ContestRewardTier& tier : _tiers) {
    // A filled request2 marks a tier that pays the sides separately, so one such tier and one
    // plain tier make three rows.
    const auto rows = tier.request2.empty() ? std::vector{Anyone} : std::vector{Landlord, Farmers};
    for (const auto winners : rows) {
      _list->addItem(create<VorlaChampionRewardCell>(_list->itemCount(), tier, winners));
    }
  }
}

}  // namespace vorla
