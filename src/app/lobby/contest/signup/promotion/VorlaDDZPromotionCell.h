#pragma once

#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"

namespace vorla {

/// One stage of a promotion contest.
class VorlaDDZPromotionCell : public VorlaMyListViewCell {
public:
  VorlaDDZPromotionCell(int index, PromotionStage stage)
      : VorlaMyListViewCell(index), _stage(std::move(stage)) {}

  /// Makes this stage the finals.
  void ReplaceFinalsBG();

protected:
  void OnCreate() override;

private:
  PromotionStage _stage;
  Handle<Node> _marker;
};

}  // namespace vorla
