#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

/// Who banks, for how many rounds so far, and whether the player banks or waits to.
struct NiuNiuBankerQueue {
  /// Banking ends by itself after this many rounds in a row.
  static constexpr int MOST_ROUNDS = 10;

  std::optional<NiuNiuBanker> banker;
  bool bankerIsMe = false;
  int bankerRound = 0;  ///< shown while above 0
  bool isInCandidateList = false;
  std::optional<std::vector<std::int64_t>> config_candidate_options;

  /// A banker as the entry or reconnect reply gives it, with the rounds it has banked.
  void TakeBanker(const NiuNiuBanker& next);
  /// A new banker: a person has banked one round as it begins, the computer none.
  void ChangeBanker(const NiuNiuBanker& next);
  std::optional<std::int64_t> bankerGold() const;
  bool showsRound() const { return banker && bankerRound > 0; }

  /// What the end of the player's banking asks, if the player banked; the rounds start again.
  std::optional<std::string> TakeEndOfBanking();
  void LeaveBanking();
};

}  // namespace vorla::nn
