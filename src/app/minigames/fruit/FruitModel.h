#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/minigames/fruit/FruitRecords.h"

namespace vorla {

/// What the board shows and the rules of placing units on it, kept apart from the labels that
/// show it.
struct FruitModel {
  std::int64_t balance = 0;  ///< taken down as units are placed, overwritten by the replies
  std::int64_t win = 0;      ///< the last spin's win, not yet merged into the balance
  std::array<std::optional<int>, AREA_COUNT> counters{0, 0, 0, 0, 0, 0, 0, 0};  ///< blank: none
  FruitBets now{};                ///< the counters after the last bet that reached them
  std::optional<FruitBets> last;  ///< the bets of the last spin asked for, while no bet followed

  int Counter(int area) const { return counters[area - 1].value_or(0); }
  std::int64_t OnAreas() const;
  bool HasPendingWin() const { return win > 0; }

  /// One unit from the balance on the area, unless it holds the most already; whether it did.
  bool PlaceUnit(int area);

  /// The counters become the bets that the next spin asks for.
  void KeepBets();

  /// The counters show these bets.
  void ShowBets(const FruitBets& bets);

  /// Nothing on the board, nor kept for the next spin.
  void ClearBets();

  /// Only the areas of which a lamp won keep their counters.
  void KeepWinningAreas(const FruitMachineStartReply& spin);

  /// Moves a step of the win into the balance, as the count-up does.
  void CountUpStep();

  static std::int64_t UnitsOf(const FruitBets& bets);
};

}  // namespace vorla
