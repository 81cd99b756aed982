#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// One prize of a classic contest. A tier that pays each side its own prize has two rows.
class VorlaChampionRewardCell : public VorlaMyListViewCell {
public:
  enum class Winners { Anyone, Landlord, Farmers };

  VorlaChampionRewardCell(int index, ContestRewardTier tier, Winners winners)
      : VorlaMyListViewCell(index), _tier(std::move(tier)), _winners(winners) {}

protected:
  void OnCreate() override;

private:
  void ShowPrize();
  void ShowRank() const;
  std::string WinnersText() const;

  ContestRewardTier _tier;
  Winners _winners;
};

}  // namespace vorla
