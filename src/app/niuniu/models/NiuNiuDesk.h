#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/niuniu/models/BetRules.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

/// The bets of a round: what the desk holds on each area, what the player put there, the limits
/// of the next bet and what continue bet repeats.
struct NiuNiuDesk {
  AreaAmounts desktopBet{};         ///< every player's bets, as the server counts them
  AreaAmounts myInvestment{};       ///< the player's own, this round
  AreaAmounts preInvestment{};      ///< the player's own of the round before, for continue bet
  std::int64_t goldAtStart = 0;     ///< the gold held as betting began, which the caps follow
  std::int64_t limitGold = 20'000;  ///< below it, a round cannot begin with a bet
  bool continueBet = false;
  /// The player entered with bets of the round under way, which stay when its bets open.
  bool cannotClearBet = false;

  /// The gold, the floor and the player's bets of the round under way, as the entry gives them.
  void enter(const NiuNiuEnterInfo& info);
  /// A reconnect gives the player's bets of the round under way.
  void reconnect(const NiuNiuReConnectInfo& info);
  /// The player's bet on an area, as the server counts it now.
  void TakeInvestment(int area, std::int64_t amount) { myInvestment[area - 1] = amount; }

  /// The most that one bet may be now.
  std::int64_t getCanBetNum(std::optional<std::int64_t> bankerGold) const;
  bool HasOwnBets() const { return Sum(myInvestment) != 0; }
  /// Whether continue bet has something to repeat.
  bool MayRepeat() const { return Sum(preInvestment) > 0 || Sum(myInvestment) > 0; }

  /// The round's own bets become the last round's.
  void CarryOverOwnBets();
  /// As bets open, unless the player entered with bets of this round.
  void OpenBets();
  /// What continue bet sends now, within the gold; after it nothing is left to repeat.
  std::vector<RepeatedBet> TakeContinueBets(std::int64_t gold);
};

}  // namespace vorla::nn
