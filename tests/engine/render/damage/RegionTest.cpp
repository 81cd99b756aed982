/*
 * Exercises how a Region gathers changed rectangles: near or strongly overlapping ones are joined,
 * far ones stay apart, and what lies outside the window is cut off. Each test builds a Region over
 * WINDOW, adds its rectangles one after another and then reads what it holds. Small cases have
 * their results in a table; the larger sets are checked by containment and by area, the flying
 * chips against a count of single pixels.
 */
#include <gmock/gmock.h>

#include "engine/render/damage/Region.h"

namespace vorla {

// Stands outside the anonymous namespace because GoogleTest finds it by argument-dependent lookup
// when it prints a failed match.
void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

}  // namespace vorla

namespace vorla::test {
namespace {

constexpr PixelRect WINDOW{0, 0, 1920, 1080};

struct Case {
  const char* what;
  std::vector<PixelRect> added;
  std::vector<PixelRect> expected;
};

TEST(Region, JoinsWhatOverlapsMuchOrLiesCloseAndKeepsApartWhatLiesFarOrCrossesAtTheCorners) {
  // Joining the first pair gives 130x130, or 16900 pixels, for 15100 that changed. Joining the
  // pair that crosses at the corners would give 25600 for 18400, and that pair stays apart. In the
  // case with a third, the last rectangle overlaps both others by 10 columns, so one add has to
  // merge all three.
  const Case cases[] = {
      {"overlapping much", {{0, 0, 100, 100}, {30, 30, 100, 100}}, {{0, 0, 130, 130}}},
      {"crossing at the corners",
       {{0, 0, 100, 100}, {60, 60, 100, 100}},
       {{0, 0, 100, 100}, {60, 60, 100, 100}}},
      {"touching", {{0, 0, 100, 100}, {100, 0, 100, 100}}, {{0, 0, 200, 100}}},
      {"inside another", {{0, 0, 300, 300}, {10, 10, 20, 20}}, {{0, 0, 300, 300}}},
      {"far apart", {{0, 0, 50, 50}, {1000, 800, 50, 50}}, {{0, 0, 50, 50}, {1000, 800, 50, 50}}},
      {"a join that reaches a third",
       {{0, 0, 100, 100}, {400, 0, 100, 100}, {90, 0, 320, 100}},
       {{0, 0, 500, 100}}},
      {"outside the window",
       {{-50, -50, 100, 100}, {1900, 1070, 100, 100}},
       {{0, 0, 50, 50}, {1900, 1070, 20, 10}}},
      {"empty", {{10, 10, 0, 50}}, {}},
      {"most of the window", {{0, 0, 1920, 600}, {0, 700, 1920, 380}}, {WINDOW}},
  };
  for (const Case& one : cases) {
    Region region(WINDOW);
    for (const PixelRect& rect : one.added) {
      region.add(rect);
    }
    EXPECT_THAT(region.rects(), testing::UnorderedElementsAreArray(one.expected)) << one.what;
  }
}

TEST(Region, ManyScatteredChangesBecomeAFewRectanglesThatHoldThemAll) {
  Region region(WINDOW);
  std::vector<PixelRect> added;
  // Eight columns by five rows make 40 marks at steps of 250 pixels, all inside the window.
  for (int x = 0; x < 1800; x += 250) {
    for (int y = 0; y <= 1000; y += 250) {
      added.push_back({x, y, 10, 10});
      region.add(added.back());
    }
  }
  EXPECT_LE(region.rects().size(), 64U);
  EXPECT_LT(region.area(), WINDOW.width * WINDOW.height);
  for (const PixelRect& rect : added) {
    EXPECT_TRUE(std::ranges::any_of(region.rects(), [&rect](const PixelRect& held) {
      return encloses(held, rect);
    })) << testing::PrintToString(rect);
  }
  // Pixels shared by two held rectangles would be drawn twice, so each pair is compared once.
  for (std::size_t one = 0; one < region.rects().size(); ++one) {
    for (std::size_t other = one + 1; other < region.rects().size(); ++other) {
      EXPECT_FALSE(overlap(region.rects()[one], region.rects()[other]));
    }
  }
}

/// The pixels that any of them covers, each once.
std::int64_t unionAreaOf(const std::vector<PixelRect>& rects) {
  // Nothing is clipped here: a rectangle reaching past the window would index the wrong row or
  // leave the vector, so callers pass only rectangles inside it.
  std::vector<bool> covered(static_cast<std::size_t>(WINDOW.width) * WINDOW.height, false);
  std::int64_t area = 0;
  for (const PixelRect& rect : rects) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * WINDOW.width + x;
        if (!covered[at]) ++area;
        covered[at] = true;
      }
    }
  }
  return area;
}

bool holdsAll(const Region& region, const std::vector<PixelRect>& rects) {
  return std::ranges::all_of(rects, [&region](const PixelRect& rect) {
    return std::ranges::any_of(region.rects(),
                               [&rect](const PixelRect& held) { return encloses(held, rect); });
  });
}

/// Chips flying over the whole table, far apart, each where it was and where it is.
std::vector<PixelRect> scatteredFlight() {
  constexpr int SIDE = 44;
  std::vector<PixelRect> marks;
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 6; ++row) {
      const PixelRect was{100 + 200 * column, 100 + 150 * row, SIDE, SIDE};
      marks.push_back(was);
      marks.push_back({was.x + 10, was.y + 6, SIDE, SIDE});
    }
  }
  return marks;
}

// With room for only 32 rectangles, the 48 chips' marks were joined in pairs across the table, and
// the window drew 1.74 times the pixels that changed.
TEST(Region, FarApartFlyingChipsAreEachDrawnInARectangleOfTheirOwn) {
  const std::vector<PixelRect> marks = scatteredFlight();
  Region region(WINDOW);
  for (const PixelRect& rect : marks) {
    region.add(rect);
  }
  // A chip's two marks join into 54x50, or 2700 pixels, where 2 * 44 * 44 - 34 * 38 = 2580
  // changed. That is 1.05 times as much, within the 1.1 allowed below.
  EXPECT_EQ(region.rects().size(), marks.size() / 2);
  EXPECT_LE(static_cast<double>(region.area()), 1.1 * static_cast<double>(unionAreaOf(marks)));
  EXPECT_TRUE(holdsAll(region, marks));
}

}  // namespace
}  // namespace vorla::test
