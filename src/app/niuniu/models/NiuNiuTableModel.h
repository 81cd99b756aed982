#pragma once

#include <optional>

#include "app/niuniu/models/NiuNiuBankerQueue.h"
#include "app/niuniu/models/NiuNiuDesk.h"
#include "app/niuniu/models/NiuNiuMe.h"
#include "app/niuniu/models/NiuNiuRound.h"
#include "app/niuniu/models/NiuNiuSeats.h"

namespace vorla::nn {

/// What the table knows of the game, as the server's replies and pushes leave it: the round, the
/// bets, the banker and the queue, the player, the top seats and the deal.
struct NiuNiuTableModel {
  NiuNiuRound round;
  NiuNiuDesk desk;
  NiuNiuBankerQueue queue;
  NiuNiuMe me;
  NiuNiuSeats seats;
  std::optional<Hands> handful_cards;

  /// Each part takes its own of the entry reply.
  void enter(const NiuNiuEnterInfo& info);
  /// A reconnect gives the gold, the clocks, the deal, the own bets and the banker anew.
  void reconnect(const NiuNiuReConnectInfo& info);
  /// A new round begins with the banker's and the player's gold.
  void apply(const NewGamePush& push);
  /// As a round's betting begins, its caps follow the gold that the player holds then.
  void BeginBetting() { desk.goldAtStart = me.myCoin; }
  /// A settled round counts as sat out without bets of the player's own, unless the player banks
  /// or waits to.
  void CountSettledRound();
  /// The most that one bet may be now.
  std::int64_t getCanBetNum() const { return desk.getCanBetNum(queue.bankerGold()); }
};

}  // namespace vorla::nn
