/*
 * Checks how an amount becomes a capped pile of chips, largest kinds first.
 */
#include <gmock/gmock.h>

#include "app/share/chips/ChipPile.h"

namespace vorla::test {
namespace {

using testing::ElementsAreArray;

TEST(ChipPile, TakesTheLargestFirstAndOneChipForTheRest) {
  // The kind worth 0 must be passed over, as no number of such chips would reduce the amount.
  constexpr ChipKind KINDS[] = {{100, "c"}, {0, "never"}, {10, "x"}};
  const struct {
    std::int64_t amount;
    std::size_t most;
    std::vector<std::string> pile;
  } rows[] = {
      {0, 6, {}},
      {-5, 6, {}},
      {9, 6, {"r"}},
      {210, 6, {"c", "c", "x"}},
      {215, 6, {"c", "c", "x", "r"}},
      {999, 6, {"c", "c", "c", "c", "c", "c"}},
      {215, 3, {"c", "c", "x"}},
  };
  // 215 gives two of 100, one of 10 and "r" for the last 5; a cap of 3 drops the "r".
  for (const auto& row : rows) {
    EXPECT_THAT(ChipPile(row.amount, KINDS, "r", row.most), ElementsAreArray(row.pile))
        << row.amount;
  }
}

}  // namespace
}  // namespace vorla::test
