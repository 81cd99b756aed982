#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "app/niuniu/models/NiuNiuTableState.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/core/events/Signal.h"

namespace vorla::nn {

/// The clocks of a round, as the server gives them and as the table counts them.
struct RoundTiming {
  /// Bets open a moment after the round begins; the betting clock counts what is left of it.
  static constexpr int BETTING_CLOCK_LEAD = 4;
  /// The settlement's clock ends as the next round begins.
  static constexpr int SETTLEMENT_CLOCK_LEAD = 1;
  /// A player who enters while bets are open counts on what the reply says, less its way here.
  static constexpr int ENTRY_BETTING_LEAD = 2;

  int count_card_cd = 0;   ///< the clock while the hands are dealt
  int send_card_cd = 0;    ///< the betting clock, from the moment bets open
  int account_new_cd = 0;  ///< the clock from the settlement to the next round
  int totalTime = 0;       ///< the whole round

  static RoundTiming From(const NiuNiuConfigs& configs);
};

/// The table's round as the server runs it: its state, its clocks and the rounds that the player
/// sits out. The table listens to its states; it changes only on the server's pushes.
class NiuNiuRound {
public:
  NiuNiuTableState state() const { return _state; }

  /// Leaves the present state and enters the next, the same one again included: listeners of the
  /// leaving hear first, then those of the entering.
  void setState(NiuNiuTableState next);
  [[nodiscard]] Subscription onLeave(std::function<void(NiuNiuTableState)> listener) {
    return _left.connect(std::move(listener));
  }
  [[nodiscard]] Subscription onEnter(std::function<void(NiuNiuTableState)> listener) {
    return _entered.connect(std::move(listener));
  }

  /// A player who joined while a round ran has hands, desk totals and the settlement of a round
  /// that the table did not see begin, and waits for the next.
  bool ignoresRoundPushes() const { return _state == NiuNiuTableState::MidRound; }

  /// The entry's clocks, and its betting time unless a round under way dealt already.
  void enter(const NiuNiuEnterInfo& info);
  /// The clocks; the idle limit comes at entry only.
  void TakeConfigs(const NiuNiuConfigs& configs, bool atEntry);
  const RoundTiming& timing() const { return _timing; }

  /// The betting time that an entry reply gives belongs to the round that bets as it comes.
  void TakeEntryBettingTime(int wager_cd);
  const std::optional<int>& entryBettingTime() const { return _wager_cd; }
  /// The entry's betting time, once: the next betting clock counts from it.
  std::optional<int> UseEntryBettingTime() { return std::exchange(_wager_cd, std::nullopt); }
  void ForgetEntryBettingTime() { _wager_cd.reset(); }

  /// What is left of a round that a player joins `yet_start_time` seconds after it began.
  int LeftOfRound(int yet_start_time) const { return _timing.totalTime - yet_start_time; }

  /// Counts a settled round: one without own bets, as neither banker nor in the banker queue,
  /// brings the player nearer to being sent back to the hall; any other starts the count again.
  void CountSettledRound(bool idle);
  /// Whether the idle rounds have reached the limit, which then starts again.
  bool TakeIdleLimit();
  int idleCount() const { return count_NoBet; }

private:
  NiuNiuTableState _state = NiuNiuTableState::Normal;
  Signal<NiuNiuTableState> _left;
  Signal<NiuNiuTableState> _entered;
  RoundTiming _timing;
  std::optional<int> _wager_cd;
  int config_round_limit = 0;
  int count_NoBet = 1;
};

}  // namespace vorla::nn
