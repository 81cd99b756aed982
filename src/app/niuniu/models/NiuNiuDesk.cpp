#include "app/niuniu/models/NiuNiuDesk.h"

namespace vorla::nn {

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
  cannotClearBet = false;
}

std::vector<RepeatedBet> NiuNiuDesk::TakeContinueBets(std::int64_t gold) {
  auto bets = ContinueBets(preInvestment, gold);
  preInvestment = {};
  return bets;
}

}  // namespace vorla::nn
