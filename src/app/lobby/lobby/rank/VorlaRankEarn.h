#pragma once

#include "app/lobby/lobby/rank/RankBoardView.h"
#include "app/lobby/mainmgr/IVorlaBaseNode.h"

namespace vorla {

/// The ten players who have won most today. Its tab in the leaderboard box is hidden, and its
/// reward cannot be claimed.
class VorlaRankEarn : public RankBoardView {
public:
  /// The claim button joins the focus ring of `box`, below its tabs.
  explicit VorlaRankEarn(IVorlaBaseNode& box) : _delegate(box) {}

protected:
  void OnCreate() override;
  void ReloadRank(const RankBoardReply& reply) override;

private:
  Handle<IVorlaBaseNode> _delegate;
};

}  // namespace vorla
