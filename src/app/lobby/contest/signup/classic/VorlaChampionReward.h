/*
 * Holds the prize tiers and the list that OnCreate builds from them.
 */
#pragma once

#include <vector>

#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// The sign-up box's tab of prizes, by rank.
class VorlaChampionReward : public Node {
public:
  explicit VorlaChampionReward(std::vector<ContestRewardTier> tiers) : _tiers(std::move(tiers)) {}

  // Meaningful only after OnCreate, which sets the list; the sign-up box uses it as a focus
  // target.
  Handle<VorlaMyListView> GetRewardListView() const { return _list; }

protected:
  void OnCreate() override;

private:
  void ReloadRankListView();

  // Sorted in place when the rows are built.
  std::vector<ContestRewardTier> _tiers;
  Handle<VorlaMyListView> _list;
};

}  // namespace vorla
