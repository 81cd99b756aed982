#pragma once

#include "app/lobby/common/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/PromotionInfo.h"

namespace vorla {

/// One prize of a promotion contest.
class VorlaDDZGameRewardCell : public VorlaMyListViewCell {
public:
  VorlaDDZGameRewardCell(int index, PromotionRewardRow row)
      : VorlaMyListViewCell(index), _row(std::move(row)) {}

protected:
  void OnCreate() override;

private:
  PromotionRewardRow _row;
};

}  // namespace vorla
