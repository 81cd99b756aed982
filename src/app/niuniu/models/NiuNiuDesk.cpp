/*
 * Moves the player's bets through the rounds: the server's figures fill myInvestment,
 * CarryOverOwnBets shifts them to preInvestment, and TakeContinueBets uses them up.
 */
#include "app/niuniu/models/NiuNiuDesk.h"

namespace vorla::nn {

void NiuNiuDesk::enter(const NiuNiuEnterInfo& info) {
  if (info.bet) goldAtStart = *info.bet;
  if (info.limit_gold) limitGold = *info.limit_gold;
  // Without investments in the reply, the own bets and cannotClearBet stay as they were.
  if (!info.investments) return;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const std::int64_t amount = (*info.investments)[area - 1].value_or(0);
    TakeInvestment(area, amount);
    if (amount != 0) cannotClearBet = true;
  }
}

void NiuNiuDesk::reconnect(const NiuNiuReConnectInfo& info) {
  if (!info.investments) return;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    TakeInvestment(area, (*info.investments)[area - 1].value_or(0));
  }
}

std::int64_t NiuNiuDesk::getCanBetNum(std::optional<std::int64_t> bankerGold) const {
  return BetLimit{.goldAtStart = goldAtStart,
                  .myInvestment = myInvestment,
                  .desktopBet = desktopBet,
                  .bankerGold = bankerGold}
      .getCanBetNum();
}

void NiuNiuDesk::CarryOverOwnBets() {
  preInvestment = myInvestment;
  myInvestment = {};
}

void NiuNiuDesk::OpenBets() {
  if (!cannotClearBet) CarryOverOwnBets();
  // The flag spares the bets for one opening only; the next one carries them over.
  cannotClearBet = false;
}

std::vector<RepeatedBet> NiuNiuDesk::TakeContinueBets(std::int64_t gold) {
  auto bets = ContinueBets(preInvestment, gold);
  // Emptied once taken, so a second call returns no bets.
  preInvestment = {};
  return bets;
}

}  // namespace vorla::nn
