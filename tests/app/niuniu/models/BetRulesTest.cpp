/*
 * Checks the table's betting arithmetic as plain values, with no table behind it. The first half
 * covers stakes: what may still be bet, how many chips an amount is drawn with, and how old bets
 * are repeated. The second half covers settlement, where an area's chips are divided between the
 * player, the seats and the crowd.
 */
#include <gmock/gmock.h>

#include "app/niuniu/models/BetRules.h"

namespace vorla::nn {
namespace {

TEST(NiuniuBetLimit, OneStepWithinAFifthOfOwnAndBankerGold) {
  EXPECT_EQ(BetLimit{.goldAtStart = 99'999}.getCanBetNum(), 1'000);
  EXPECT_EQ(BetLimit{.goldAtStart = 100'000}.getCanBetNum(), 5'000);
  EXPECT_EQ(BetLimit{.goldAtStart = 1'000'000}.getCanBetNum(), 50'000);

  // A fifth of 12,000 is 2,400. With 2,000 staked, 400 is left, which is less than the step of
  // 1,000 and so becomes the answer.
  BetLimit limit{.goldAtStart = 12'000};
  limit.myInvestment = {1'000, 1'000, 0, 0};
  EXPECT_EQ(limit.getCanBetNum(), 400);
  limit.myInvestment = {2'000, 400, 0, 0};
  EXPECT_EQ(limit.getCanBetNum(), 0);

  BetLimit banked{
      .goldAtStart = 1'000'000, .desktopBet = {19'000, 500, 0, 0}, .bankerGold = 100'000};
  EXPECT_EQ(banked.getCanBetNum(), 500);
  banked.desktopBet = {30'000, 0, 0, 0};
  EXPECT_EQ(banked.getCanBetNum(), 0);
  EXPECT_EQ((BetLimit{.goldAtStart = 50'000, .bankerGold = 0}.getCanBetNum()), 0);
}

TEST(NiuniuBetLimit, ChipCountsAndContinueBet) {
  EXPECT_EQ(bet2SpriteNum(0), 0);
  EXPECT_EQ(bet2SpriteNum(5), 1);
  EXPECT_EQ(bet2SpriteNum(1'000), 20);
  EXPECT_EQ(bet2SpriteNum(2'000, 50), 50);
  EXPECT_EQ(bet2SpriteNum(2'000, 10), 20);

  // The gold runs down in area order: area 1 takes 5,000 of the 6,000, and area 3 gets the
  // remaining 1,000 of its 3,000.
  const auto bets = ContinueBets({5'000, 0, 3'000, 0}, 6'000);
  ASSERT_EQ(bets.size(), 2U);
  EXPECT_EQ(bets[0].area, 1);
  EXPECT_EQ(bets[0].amount, 5'000);
  EXPECT_EQ(bets[1].area, 3);
  EXPECT_EQ(bets[1].amount, 1'000);
  EXPECT_TRUE(ContinueBets({5'000, 0, 0, 0}, 0).empty());
}

int Count(const AreaShares& shares, ChipShare::To to) {
  return static_cast<int>(std::ranges::count(shares.chips, to, &ChipShare::to));
}

TEST(NiuniuSettlementShares, InProportionAndAtLeastOneForEachWhoBet) {
  const auto mine = ShareArea(40, 10'000, 1'000, {});
  EXPECT_EQ(Count(mine, ChipShare::To::Me), 4);
  EXPECT_EQ(Count(mine, ChipShare::To::Crowd), 36);
  EXPECT_DOUBLE_EQ(mine.chips.front().wait, 0.7);
  EXPECT_DOUBLE_EQ(*mine.smallestStep, 0.7 / 36);

  EXPECT_EQ(Count(ShareArea(40, 10'000, 1, {}), ChipShare::To::Me), 1);

  // Two seats and the player want three chips where two exist, so the number of chips wins over
  // the minimum of one.
  const auto crowded = ShareArea(2, 10, 1, {{3, 1}, {5, 1}});
  EXPECT_EQ(crowded.chips.size(), 2U);
  EXPECT_EQ(Count(crowded, ChipShare::To::Crowd), 0);
}

TEST(NiuniuSettlementShares, NothingIsDividedByZero) {
  EXPECT_TRUE(ShareArea(0, 0, 0, {}).chips.empty());
  const auto emptyDesk = ShareArea(10, 0, 500, {});
  EXPECT_EQ(Count(emptyDesk, ChipShare::To::Me), 1);
  for (const ChipShare& chip : emptyDesk.chips)
    EXPECT_TRUE(std::isfinite(chip.wait));
  EXPECT_DOUBLE_EQ(BackOffRatio(0, 0), 0.01);
  EXPECT_DOUBLE_EQ(BackOffRatio(100, 0), 0.01);
  EXPECT_DOUBLE_EQ(BackOffRatio(-100, 50), 0.5);
}

}  // namespace
}  // namespace vorla::nn
