/*
 * Checks the percentages, colours and spark positions that TurnClock computes for a turn's timer,
 * and the lookup of the dealer's numbered lines. Missing, zero and overlong times are given to the
 * clock, and missing and out-of-range numbers to the lookup.
 */
#include <gtest/gtest.h>

#include "app/dezhou/lobby/table/models/DealerLines.h"
#include "app/dezhou/lobby/table/models/TurnClock.h"

namespace vorla::dz {
namespace {

TEST(TurnTimer, StartsFromTheTimeLeftAndNeverDividesByNothing) {
  EXPECT_DOUBLE_EQ(TurnClock(14, std::nullopt).StartPercent(), 100);
  // 5 / 15 is 33.3 percent, and the fraction is dropped.
  EXPECT_DOUBLE_EQ(TurnClock(15, 5).StartPercent(), 33);
  EXPECT_DOUBLE_EQ(TurnClock(15, 0).StartPercent(), 0);
  EXPECT_DOUBLE_EQ(TurnClock(15, 40).StartPercent(), 100);
  EXPECT_DOUBLE_EQ(TurnClock(0, std::nullopt).Length(), TurnClock::DEFAULT_LENGTH);
  EXPECT_DOUBLE_EQ(TurnClock(std::nullopt, std::nullopt).Length(), 15);
}

TEST(TurnTimer, GoesFromGreenThroughAmberToRed) {
  EXPECT_EQ(TurnClock::ColourAt(100), (Color{0, 255, 0}));
  // Halfway from 100 to 50 red is 127.5 and green 227.5, both cut down.
  EXPECT_EQ(TurnClock::ColourAt(75), (Color{127, 227, 0}));
  EXPECT_EQ(TurnClock::ColourAt(50), (Color{255, 200, 0}));
  EXPECT_EQ(TurnClock::ColourAt(0), (Color{255, 0, 0}));
  EXPECT_FALSE(TurnClock::PastHalf(51));
  EXPECT_TRUE(TurnClock::PastHalf(50));

  const Vec2 top = TurnClock::SparkAt(100, 100);
  // Both points fit an angle of 3.6 * (101 - percent) degrees clockwise from the top: 3.6 here,
  // 270 at 26 percent.
  EXPECT_NEAR(top.x, 6.3, 0.1);
  EXPECT_NEAR(top.y, 99.8, 0.1);
  const Vec2 quarter = TurnClock::SparkAt(26, 100);
  EXPECT_NEAR(quarter.x, -100, 0.1);
}

TEST(DealerLines, NumbersOneToThirty) {
  EXPECT_EQ(DelearchatSpeak(7)->text, "就知道你会对我好");
  EXPECT_EQ(DelearchatSpeak(7)->sound, "dezhou/sound/delearchat/delearchat7.mp3");
  EXPECT_DOUBLE_EQ(DelearchatSpeak(30)->time, 3);
  EXPECT_EQ(DelearchatSpeak(std::nullopt)->text, "不要停，再来—再来嘛");
  EXPECT_FALSE(DelearchatSpeak(31));
  EXPECT_FALSE(DelearchatSpeak(0));
}

}  // namespace
}  // namespace vorla::dz
