/*
 * Checks the fruit machine's arithmetic on the model alone, without a device or a server: placing
 * units, keeping counters after a spin, and counting a win into the balance. Areas count from 1
 * and the arrays from 0.
 */
#include <gmock/gmock.h>

#include "app/minigames/fruit/FruitModel.h"

namespace vorla::test {
namespace {

using namespace testing;

TEST(FruitModel, AUnitIsPlacedFromTheBalanceUntilTheCounterIsFull) {
  FruitModel model{.balance = 3};
  model.counters[1] = COUNTER_MAX - 1;
  model.counters[2] = std::nullopt;

  EXPECT_TRUE(model.PlaceUnit(2));
  EXPECT_FALSE(model.PlaceUnit(2)) << "a full counter takes no more";
  EXPECT_TRUE(model.PlaceUnit(3)) << "a blank counter starts from nothing";
  // Two of the three tries placed a unit, so 3 falls to 1; the refused one costs nothing.
  EXPECT_EQ(model.balance, 1);
  EXPECT_EQ(model.Counter(2), COUNTER_MAX);
  EXPECT_EQ(model.Counter(3), 1);

  model.KeepBets();
  EXPECT_EQ(model.now[1], COUNTER_MAX);
  model.ClearBets();
  EXPECT_EQ(model.OnAreas(), 0);
  EXPECT_THAT(model.now, Each(0));
}

// The bar's lamps are 3 and 4, the apple's 5, 6, 11, 17 and 23.
TEST(FruitModel, OnlyTheAreasOfAWinningLampKeepTheirCountersAfterASpin) {
  FruitModel model;
  model.ShowBets({2, 0, 0, 0, 0, 0, 0, 4});
  FruitMachineStartReply spin;
  // Lamp 17 belongs to the apple, area 8, whose 4 stays while the bar's 2 goes blank.
  spin.wins = {{17, 40}};
  model.KeepWinningAreas(spin);
  EXPECT_FALSE(model.counters[0].has_value());
  EXPECT_EQ(model.Counter(8), 4);
  EXPECT_EQ(FruitModel::UnitsOf({2, -1, 0, 0, 0, 0, 0, 4}), 6) << "a blank bet counts nothing";
}

TEST(FruitModel, TheWinCountsUpByOnesAndBeyondAHundredByHundredths) {
  struct Case {
    std::int64_t win, stepped;
  };
  // A win of 1000 moves 10 in its first step: 990 remain and the balance becomes 20.
  for (const auto [win, stepped] : {Case{5, 4}, Case{100, 99}, Case{1000, 990}}) {
    FruitModel model{.balance = 10, .win = win};
    model.CountUpStep();
    EXPECT_EQ(model.win, stepped) << win;
    EXPECT_EQ(model.balance, 10 + win - stepped) << win;
  }
}

}  // namespace
}  // namespace vorla::test
