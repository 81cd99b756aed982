/*
 * Requests its ranking as soon as it is created, then lets the base fill the rows before it
 * replaces the player's gold with today's winnings.
 */
#include "app/lobby/lobby/rank/VorlaRankEarn.h"

namespace vorla {

void VorlaRankEarn::OnCreate() {
  RankBoardView::OnCreate();
  Request(RankType::Earn);
}

void VorlaRankEarn::ReloadRank(const RankBoardReply& reply) {
  RankBoardView::ReloadRank(reply);
  ShowOwnGold(reply.today_win_gold);
  if (!reply.is_award) return;

  _delegate->AddButton(_getRewardsButton);
  for (const char* tab : {"Button_richman", "Button_earn"}) {
    _delegate->LinkColumn({_delegate->find<Widget>(tab), _getRewardsButton});
  }
}

}  // namespace vorla
