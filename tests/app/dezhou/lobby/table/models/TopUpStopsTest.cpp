/*
 * Pins the arithmetic between a slider's value and the amount it stands for. Stops run from the
 * first amount to the second in steps of ten small blinds, spread evenly over slider values 7 to
 * 93. Next() and Previous() move by stops, OnSliderMoved() places the slider freely, and
 * ChosenAmount() reports the result.
 */
#include <gtest/gtest.h>

#include "app/dezhou/lobby/table/models/TopUpStops.h"

namespace vorla::dz {
namespace {

TEST(TopUpStops, StepsInTenSmallBlindsFromTheMinimumToTheMaximum) {
  TopUpStops stops(400, 2000, 5, 2000);
  ASSERT_TRUE(stops.HasStops());
  // The step is 10 * 5 = 50, so 1600 / 50 gives 32 cells and 33 stops, counted from 1. A cell is
  // 86 / 32 = 2.6875 wide, which puts stop 2 at 9.6875.
  EXPECT_EQ(stops.CellNum(), 32);
  EXPECT_EQ(stops.StopAmount(1), 400);
  EXPECT_EQ(stops.StopAmount(2), 450);
  EXPECT_EQ(stops.StopAmount(33), 2000);
  EXPECT_DOUBLE_EQ(stops.StopPosition(1), 7);
  EXPECT_DOUBLE_EQ(stops.StopPosition(2), 9.6875);
  EXPECT_DOUBLE_EQ(stops.StopPosition(33), 93);
  EXPECT_DOUBLE_EQ(stops.SliderValue(), 93);
  EXPECT_EQ(stops.ChosenAmount(), 2000);

  stops.Previous();
  EXPECT_EQ(stops.ChosenAmount(), 1950);
  stops.Next();
  stops.Next();
  EXPECT_EQ(stops.ChosenAmount(), 2000);
  EXPECT_DOUBLE_EQ(stops.SliderValue(), 93);
}

TEST(TopUpStops, TheKeysStepFromTheStopThatTheLabelShows) {
  TopUpStops right(400, 2000, 5, 600);  // stop 5, put just below its place
  EXPECT_EQ(right.ChosenAmount(), 600);
  EXPECT_LT(right.SliderValue(), right.StopPosition(5));
  // Rounding the slider down here would find stop 4, and Next() would then land on 600 again.
  right.Next();
  EXPECT_EQ(right.ChosenAmount(), 650);

  TopUpStops left(400, 2000, 5, 600);
  left.Previous();
  EXPECT_EQ(left.ChosenAmount(), 550);

  // A drag derives the stop from the slider, without snapping it.
  left.OnSliderMoved(50);
  EXPECT_DOUBLE_EQ(left.SliderValue(), 50);
  EXPECT_EQ(left.ChosenAmount(), 400 + 50 * 16);
  left.Next();
  EXPECT_EQ(left.ChosenAmount(), 400 + 50 * 17);

  // An amount that is no stop is shown; the keys start from the slider's end.
  TopUpStops odd(400, 2000, 5, 777);
  EXPECT_EQ(odd.ChosenAmount(), 777);
  EXPECT_DOUBLE_EQ(odd.SliderValue(), 93);
  odd.Previous();
  EXPECT_EQ(odd.ChosenAmount(), 1950);
}

TEST(TopUpStops, OddRangesAndBadStepsStillGiveStops) {
  struct Case {
    std::int64_t cost, costMax, smallBlind;
    std::int64_t cells, last;
  };
  // A range that the step does not divide gets a shorter last cell: 600 / 70 rounds up to 9 cells,
  // and stop 10 is held at 1000. A step of zero or less counts as 1.
  for (const Case& c :
       {Case{400, 400, 5, 0, 400}, Case{400, 1000, 7, 9, 1000}, Case{400, 300, 5, 0, 400},
        Case{400, 410, 0, 10, 410}, Case{400, 410, -3, 10, 410}}) {
    TopUpStops stops(c.cost, c.costMax, c.smallBlind, c.last);
    EXPECT_EQ(stops.CellNum(), c.cells) << c.cost << " " << c.costMax << " " << c.smallBlind;
    EXPECT_EQ(stops.StopAmount(c.cells + 1), c.last);
    for (const double value : {0.0, 7.0, 50.0, 92.5, 93.0, 100.0}) {
      stops.OnSliderMoved(value);
      EXPECT_GE(stops.ChosenAmount(), c.cost);
      EXPECT_LE(stops.ChosenAmount(), c.last);
    }
  }
  TopUpStops one(400, 400, 5, 400);
  one.Next();
  one.Previous();
  EXPECT_EQ(one.ChosenAmount(), 400);

  TopUpStops wide(0, 4'000'000'000'000'000'000, 0, 5);
  EXPECT_EQ(wide.CellNum(), 4'000'000'000'000'000'000);
  wide.OnSliderMoved(50);
  EXPECT_NEAR(static_cast<double>(wide.ChosenAmount()), 2e18, 1e16);

  // Without a minimum there are no stops, and Next() leaves the amount as it was given.
  TopUpStops none(std::nullopt, 2000, 5, 2000);
  EXPECT_FALSE(none.HasStops());
  none.Next();
  EXPECT_EQ(none.ChosenAmount(), 2000);
}

}  // namespace
}  // namespace vorla::dz
