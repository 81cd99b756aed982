/*
 * Declares a list cell that takes its reward row by value and keeps it, so that OnCreate can read
 * it later.
 */
#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"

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
