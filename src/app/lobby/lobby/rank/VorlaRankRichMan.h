#pragma once

#include "app/lobby/lobby/rank/RankBoardView.h"

namespace vorla {

/// The ten richest players. One row is selected, and shows its player's signature.
class VorlaRankRichMan : public RankBoardView {
public:
  static void RequestRanking() { Request(RankType::RichMan); }

  void MoveSelection(int rows);

  /// Presses the claim button, if a reward is on show.
  void ClaimReward();

protected:
  void OnCreate() override;
  void ReloadRank(const RankBoardReply& reply) override;

private:
  void BindClaimButton();
  void Select(int place);
  void ShowSelCsb(int selected);
  void ShowSignTips();
  Handle<Widget> RowButton(int place) const;

  int _selectIndex = 1;
  Handle<Node> _signCsb;
};

}  // namespace vorla
