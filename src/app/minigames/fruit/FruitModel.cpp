/*
 * Does the sums on the board's units, balance and win. PlaceUnit takes a unit from the balance,
 * KeepBets copies the counters into `now`, and CountUpStep carries the win over piece by piece.
 * Areas count from 1 and the arrays from 0, hence each `area - 1`.
 */
#include "app/minigames/fruit/FruitModel.h"

#include <algorithm>

#include "app/minigames/fruit/FruitBoard.h"

namespace vorla {
namespace {

/// Up to this much the win counts up one unit a step; beyond it, a hundredth.
constexpr std::int64_t STEADY_COUNT_UP = 100;

}  // namespace

std::int64_t FruitModel::OnAreas() const {
  std::int64_t total = 0;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    total += Counter(area);
  }
  return total;
}

bool FruitModel::PlaceUnit(int area) {
  auto& counter = counters[area - 1];
  const int units = counter.value_or(0);
  if (units >= COUNTER_MAX) {
    counter = COUNTER_MAX;
    return false;
  }
  counter = units + 1;
  --balance;
  return true;
}

void FruitModel::KeepBets() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    now[area - 1] = Counter(area);
  }
}

void FruitModel::ShowBets(const FruitBets& bets) {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    counters[area - 1] = bets[area - 1];
  }
}

void FruitModel::ClearBets() {
  counters.fill(0);
  last.reset();
  now.fill(0);
}

// A losing counter goes blank and not to 0, though Counter reads both as 0. `now` is left alone,
// so the bets themselves survive.
void FruitModel::KeepWinningAreas(const FruitMachineStartReply& spin) {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const auto lamps = FruitAreas()[area - 1].lamps;
    const bool won = std::ranges::any_of(lamps, [&spin](int lamp) {
      return std::ranges::any_of(spin.wins, [lamp](const auto& win) { return win.first == lamp; });
    });
    if (!won) counters[area - 1].reset();
  }
}

// Needs a win above 0, or the step of 1 would take it below. A win of 250 moves 2 and leaves 248;
// from 100 down it moves 1 at a time.
void FruitModel::CountUpStep() {
  const std::int64_t step = win > STEADY_COUNT_UP ? win / 100 : 1;
  win -= step;
  balance = AddAmounts(balance, step);
}

std::int64_t FruitModel::UnitsOf(const FruitBets& bets) {
  std::int64_t total = 0;
  for (const int units : bets) {
    total += std::max(units, 0);
  }
  return total;
}

}  // namespace vorla
