#pragma once

#include <vector>

#include "app/lobby/userdata/records/messages/RankBoard.h"
#include "engine/widget/Button.h"

namespace vorla {

/// What the two leaderboards share: ten rows, and the player's own line, places and reward.
class RankBoardView : public Node {
protected:
  enum class RankType { RichMan = 0, Earn = 1 };

  static constexpr int ROW_COUNT = 10;

  static void Request(RankType type);

  void OnCreate() override;
  virtual void ReloadRank(const RankBoardReply& reply);
  void ShowOwnGold(std::int64_t gold);

  /// Those on show.
  std::vector<RankBoardRow> _rows;
  Handle<Node> _rewardNode;
  Handle<Button> _getRewardsButton;

  /// With no rows, a notice says so and holds the focus on a television.
  void ShowWhetherEmpty();

private:
  void FillRow(int place, const RankBoardRow& row);
};

}  // namespace vorla
