#pragma once

#include <vector>

#include "app/lobby/userdata/records/RankBoard.h"
#include "engine/widget/Button.h"

namespace vorla {

/// The ten richest players, the selected one's signature, and the player's own place and reward.
class VorlaRankRichMan : public Node {
public:
  static void RequestRanking();

  void MoveSelection(int rows);

  /// Presses the claim button, if a reward is on show.
  void ClaimReward();

protected:
  void OnCreate() override;

private:
  void ShowPlayer();
  void BindClaimButton();
  void ReloadRank(const RankBoardReply& reply);
  void FillRow(int place, const RankBoardRow& row);
  void Select(int place);
  void ShowSelCsb(int selected);
  void ShowSignTips();
  Handle<Widget> RowButton(int place) const;

  std::vector<RankBoardRow> _rows;
  int _selectIndex = 1;
  Handle<Node> _signCsb;
  Handle<Node> _rewardNode;
  Handle<Button> _getRewardsButton;
};

}  // namespace vorla
