#pragma once

namespace vorla::nn {

/// The table follows the server's round: betting, dealing, settlement, then the wait.
enum class NiuNiuTableState {
  WaitNextround = 0,
  Normal = 1,
  WaitBanker = 2,
  Wager = 3,
  PushCard = 4,
  Account = 5,
  MidRound = 6,
};

}  // namespace vorla::nn
