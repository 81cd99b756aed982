/*
 * Holds the arithmetic of betting as functions without state of their own: how much one bet may
 * be, how many chips picture an amount, what continue bet repeats and who takes the chips of a
 * winning area. Amounts are whole numbers, so divisions drop the remainder. Areas and seats are
 * numbered from 1, while the arrays start at 0.
 */
#include "app/niuniu/models/BetRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorla::nn {
namespace {

constexpr double SHARE_TIME = 0.7;

// Of 20 chips, a stake of 300 in 1,000 takes 6; a stake of 10 would take 0 and is raised to 1. An
// empty desk also gives 1 instead of dividing by zero.
std::int64_t ShareOf(int chips, std::int64_t stake, std::int64_t desktopBet) {
  if (stake <= 0) return 0;
  const std::int64_t share = desktopBet > 0 ? chips * stake / desktopBet : 0;
  return std::max<std::int64_t>(share, 1);
}

}  // namespace

std::int64_t Sum(const AreaAmounts& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
}

// With 120,000 gold the step is 5,000 and the own cap 24,000. Own bets of 22,000 leave 2,000; a
// banker with 500,000 and 99,000 on the desk leaves 1,000, which is the result.
std::int64_t BetLimit::getCanBetNum() const {
  std::int64_t step = 1'000;
  if (goldAtStart >= 1'000'000) {
    step = 50'000;
  } else if (goldAtStart >= 100'000) {
    step = 5'000;
  }
  const std::int64_t ownCap = goldAtStart / 5;
  const std::int64_t ownLeft = std::max<std::int64_t>(ownCap - Sum(myInvestment), 0);
  step = std::min(step, ownLeft);

  std::int64_t result = step;
  if (bankerGold) {
    const std::int64_t bankerLeft = *bankerGold / 5 - Sum(desktopBet);
    result = bankerLeft < 0 ? 0 : std::min(bankerLeft, step);
  }
  // std::clamp needs an upper bound that is not below the lower one, so a negative cap is raised
  // to 0 first.
  return std::clamp<std::int64_t>(result, 0, std::max<std::int64_t>(ownCap, 0));
}

int bet2SpriteNum(std::int64_t amount, std::optional<int> mostChips) {
  // mostChips can only raise the limit of 20; a smaller value has no effect.
  const int most = mostChips && *mostChips > 20 ? *mostChips : 20;
  const std::int64_t count = std::min<std::int64_t>(amount / 10, most);
  return static_cast<int>(amount > 0 ? std::max<std::int64_t>(count, 1) : 0);
}

std::vector<RepeatedBet> ContinueBets(const AreaAmounts& preInvestment, std::int64_t gold) {
  std::vector<RepeatedBet> bets;
  std::int64_t sum = 0;
  std::int64_t earlier = 0;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const std::int64_t amount = preInvestment[area - 1];
    if (amount <= 0) continue;
    sum += amount;
    // With 300, 0, 500 and 400 from last round and 700 gold, area 1 repeats 300, area 3 gets the
    // remaining 400 and area 4 nothing.
    if (sum < gold) {
      bets.push_back({area, amount});
    } else if (gold - earlier > 0) {
      bets.push_back({area, gold - earlier});
    }
    earlier += amount;
  }
  return bets;
}

AreaShares ShareArea(int chips, std::int64_t desktopBet, std::int64_t myBet,
                     const std::vector<SeatStake>& seats) {
  AreaShares shares;
  if (chips <= 0) return shares;

  struct Target {
    ChipShare::To to;
    int seat;
    std::int64_t left;
    double step = 0;
  };
  std::vector<Target> targets{{ChipShare::To::Me, 0, ShareOf(chips, myBet, desktopBet)}};
  for (const SeatStake& stake : seats) {
    targets.push_back({ChipShare::To::Seat, stake.seat, ShareOf(chips, stake.amount, desktopBet)});
  }
  std::int64_t taken = 0;
  for (const Target& target : targets)
    taken += target.left;
  // The minimum of one chip each can add up to more than there are, so the crowd's part stops at
  // 0.
  targets.push_back({ChipShare::To::Crowd, 0, std::max<std::int64_t>(chips - taken, 0)});
  for (Target& target : targets) {
    if (target.left <= 0) continue;
    target.step = SHARE_TIME / static_cast<double>(target.left);
    shares.smallestStep = std::min(shares.smallestStep.value_or(target.step), target.step);
  }

  const auto give = [&](Target& target) {
    // The wait shrinks with the chips left: a target of 7 chips waits 0.7 for its first and 0.1
    // for its last.
    const double wait = target.step * static_cast<double>(std::max<std::int64_t>(target.left, 1));
    shares.chips.push_back({target.to, target.seat, wait});
    --target.left;
  };
  while (std::ssize(shares.chips) < chips) {
    bool took = false;
    // Targets take one chip in turn, the player first; the crowd, last in the list, is served
    // after the loop.
    for (std::size_t i = 0; i + 1 < targets.size() && std::ssize(shares.chips) < chips; ++i) {
      if (targets[i].left <= 0) continue;
      give(targets[i]);
      took = true;
    }
    Target& crowd = targets.back();
    // If no other target took a chip, the crowd takes one regardless, so each pass adds a chip and
    // the loop ends.
    if (std::ssize(shares.chips) < chips && (crowd.left > 0 || !took)) give(crowd);
  }
  return shares;
}

double BackOffRatio(double dx, double dy) {
  const double larger = std::max(std::abs(dx), std::abs(dy));
  // No distance at all would divide by zero; the result stays between 0.01 and 1.
  if (larger == 0) return 0.01;
  return std::max(std::min(std::abs(dx), std::abs(dy)) / larger, 0.01);
}

}  // namespace vorla::nn
