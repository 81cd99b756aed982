/*
 * Checks how PartialPresent::copiesFor turns a frame's changed areas into copies, taking some
 * extra pixels for fewer requests. A table gives exact results for small sets, in any order; a
 * frame of 32 chips is checked only for coverage and for the number of copies.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/device/PartialPresent.h"

namespace vorla::test {
namespace {

using ::testing::UnorderedElementsAreArray;

TEST(PartialPresent, JoinsCopiesWhereTheFewerRequestsCostMoreThanThePixelsAdded) {
  struct Case {
    const char* what;
    std::vector<PixelRect> areas;
    std::vector<PixelRect> copies;
  };
  // The two near chips have 3200 pixels and their join 140x60 = 8400, and still they go as one.
  // Joining the strip and the button would copy 1360x738, over a million pixels, for about 20600,
  // and they stay apart.
  const Case cases[] = {
      {"the ticker's strip and a focused button across the window stay apart",
       {{1181, 240, 426, 31}, {247, 888, 82, 90}},
       {{1181, 240, 426, 31}, {247, 888, 82, 90}}},
      {"two chips near each other go as one",
       {{600, 400, 40, 40}, {700, 420, 40, 40}},
       {{600, 400, 140, 60}}},
      {"one inside another is copied once",
       {{100, 100, 300, 300}, {150, 150, 20, 20}},
       {{100, 100, 300, 300}}},
      {"a row of chips, each near the last, goes as one",
       {{100, 500, 30, 30}, {200, 500, 30, 30}, {300, 500, 30, 30}, {400, 500, 30, 30}},
       {{100, 500, 330, 30}}},
      {"nothing to show is no copy", {{10, 10, 0, 40}, {20, 20, 5, -1}}, {}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(PartialPresent::copiesFor(each.areas), UnorderedElementsAreArray(each.copies))
        << each.what;
  }
}

/// Chips flying in from the seats to the desk mark a few dozen small rectangles in a frame, some of
/// them crossing.
TEST(PartialPresent, ShowsEveryAreaOfAFrameOfFlyingChipsInAFewCopies) {
  std::vector<PixelRect> areas;
  // The steps of 37 and 53 wrap at 900 and 500, which scatters the chips over the window.
  for (int chip = 0; chip < 32; ++chip) {
    areas.push_back({300 + chip * 37 % 900, 200 + chip * 53 % 500, 44, 44});
  }
  const std::vector<PixelRect> copies = PartialPresent::copiesFor(areas);
  for (const PixelRect& area : areas) {
    EXPECT_TRUE(
        std::ranges::any_of(copies, [&](const PixelRect& copy) { return encloses(copy, area); }))
        << area.x << "," << area.y;
  }
  EXPECT_LE(copies.size(), 4U);
}

}  // namespace
}  // namespace vorla::test
