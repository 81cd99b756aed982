/*
 * Fixes the exact text of gold amounts: first the shared cutting in getNum, then the point at
 * which each place on screen switches to ten thousands.
 */
#include <gmock/gmock.h>

#include "app/niuniu/models/Amounts.h"

namespace vorla::nn {
namespace {

TEST(NiuniuAmounts, CutNotRoundedFromTheFourteenDigitPrint) {
  struct Case {
    std::int64_t amount;
    std::int64_t divisor;
    int decimals;
    // Counts characters with the point included: 123.45 is cut to 123.4, and 1234.56 to 1234 with
    // no point left dangling.
    std::optional<int> longest;
    std::string text;
  };
  for (const auto& [amount, divisor, decimals, longest, text] : std::vector<Case>{
           {11'300, 10'000, 2, {}, "1.13"},
           {12'345, 10'000, 2, {}, "1.23"},
           {15'000, 10'000, 2, {}, "1.5"},
           {10'000, 10'000, 2, {}, "1"},
           {10'001, 10'000, 2, {}, "1.00"},
           {1'234'567, 10'000, 2, 5, "123.4"},
           {12'345'678, 10'000, 2, 5, "1234"},
           {99'999'999'999'999'999, 10'000, 2, {}, "10000000000000"},
           {-25'000, 10'000, 2, {}, "-2.5"},
       }) {
    EXPECT_EQ(getNum(amount, divisor, decimals, longest), text) << amount;
  }
}

TEST(NiuniuAmounts, EachPlaceHasItsOwnThreshold) {
  EXPECT_EQ(DeskAmount(9'999'999).text, "9999999");
  EXPECT_FALSE(DeskAmount(9'999'999).tenThousands);
  EXPECT_EQ(DeskAmount(20'000'000).text, "2000");
  EXPECT_TRUE(DeskAmount(20'000'000).tenThousands);
  EXPECT_EQ(DeskAmount(20'050'000).text, "2005");
  EXPECT_EQ(DeskAmount(20'055'000).text, "2005.5");

  EXPECT_EQ(SeatAmount(99'999), "99999");
  EXPECT_EQ(SeatAmount(123'456), "12.34万");
  EXPECT_EQ(SeatAmount(1'234'567), "123.4万");
  EXPECT_EQ(SeatAmount(250'000'000), "2.5亿");

  EXPECT_EQ(BoardAmount(9'999).text, "9999");
  EXPECT_EQ(BoardAmount(10'000).text, "1");
  EXPECT_TRUE(BoardAmount(10'000).tenThousands);
  EXPECT_EQ(BoardAmount(1'234'567).text, "123.45");
  // The sign is dropped here. The smallest 64-bit value is the edge case, as its magnitude doesn't
  // fit the type; its last digits come from the fourteen-digit print.
  EXPECT_EQ(BoardAmount(-25'000).text, "2.5");
  EXPECT_EQ(BoardAmount(INT64_MIN).text, "922337203685480");

  // Exactly 10,000 stays whole here, where BoardAmount already shortens it.
  EXPECT_EQ(BadgeAmount(10'000).text, "10000");
  EXPECT_FALSE(BadgeAmount(10'000).tenThousands);
  EXPECT_EQ(BadgeAmount(-25'000).text, "2.5");

  EXPECT_EQ(BankerLineAmount(99'999'999).text, "99999999");
  EXPECT_EQ(BankerLineAmount(100'000'000).text, "10000");
  EXPECT_TRUE(BankerLineAmount(100'000'000).tenThousands);

  EXPECT_EQ(SignedDigits(0), "0");
  // A slash stands where the minus sign would be.
  EXPECT_EQ(SignedDigits(-20'000), "/20000");
}

}  // namespace
}  // namespace vorla::nn
