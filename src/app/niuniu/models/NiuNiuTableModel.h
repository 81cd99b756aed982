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
  void enter(const NiuNiuEnterInfo& info) {
    me.enter(info);
    desk.enter(info);
    seats.enter(info);
    round.enter(info);
    queue.enter(info);
    if (info.handful_cards) handful_cards = info.handful_cards;
  }
  /// The most that one bet may be now.
  std::int64_t getCanBetNum() const { return desk.getCanBetNum(queue.bankerGold()); }
};

}  // namespace vorla::nn
