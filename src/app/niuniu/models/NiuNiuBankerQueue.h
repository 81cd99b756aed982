#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/core/events/Signal.h"

namespace vorla::nn {

/// Who banks, for how many rounds so far, and whether the player banks or waits to. Listeners
/// hear of a new banker record, of the player's standing in the queue, of the rounds and of the
/// banker's gold.
struct NiuNiuBankerQueue {
  /// Banking ends by itself after this many rounds in a row.
  static constexpr int MOST_ROUNDS = 10;

  std::optional<NiuNiuBanker> banker;
  bool bankerIsMe = false;
  int bankerRound = 0;  ///< shown while above 0
  bool isInCandidateList = false;
  std::optional<std::vector<std::int64_t>> config_candidate_options;

  Signal<> bankerShown;              ///< a banker record came
  Signal<> standingChanged;          ///< banking, waiting or neither
  Signal<> roundsChanged;            ///< the rounds, to show
  Signal<std::int64_t> goldChanged;  ///< the banker's gold, to show

  /// The entry's banker, the player's place in the queue and the queue's options.
  void enter(const NiuNiuEnterInfo& info);
  /// A reconnect keeps the banker that it does not name.
  void reconnect(const NiuNiuReConnectInfo& info);
  void TakeConfigs(const NiuNiuConfigs& configs) {
    config_candidate_options = configs.config_candidate_options;
  }
  /// A round begins with the banker's gold and rounds.
  void apply(const NewGamePush& push);
  /// The settlement counts the rounds and says whether the player still waits.
  void apply(const NiuNiuAccount& account);
  /// Another banker; the rounds start again.
  void apply(const ChangeBankerPush& push);
  /// The server took the player into the queue, or not.
  void apply(const BankerApplyReply& reply);
  /// The player left the queue.
  void LeaveQueue();
  /// The player was made to stop banking: what that asks, if the player banked.
  std::optional<std::string> ForceOff();
  void setBankerBet(std::int64_t gold);

  /// A banker as the entry or reconnect reply gives it, with the rounds it has banked.
  void TakeBanker(const NiuNiuBanker& next);
  /// A new banker: a person has banked one round as it begins, the computer none.
  void ChangeBanker(const NiuNiuBanker& next);
  std::optional<std::int64_t> bankerGold() const;
  std::optional<WireId> bankerId() const {
    return banker ? std::optional(banker->id) : std::nullopt;
  }
  bool showsRound() const { return banker && bankerRound > 0; }

  /// What the end of the player's banking asks, if the player banked; the rounds start again.
  std::optional<std::string> TakeEndOfBanking();
  /// The player's banking ended: neither banking nor waiting any more.
  void LeaveBanking();
};

}  // namespace vorla::nn
