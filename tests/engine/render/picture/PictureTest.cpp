/*
 * Checks what pixels() returns after prefetch(): a picture's own decoded pixels, even when others
 * were dropped in the meantime, and empty pixels of the announced size when decoding fails.
 */
#include <atomic>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/picture/Picture.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

constexpr Size SIZE{3, 2};

// A grey that tells the pictures apart; distinct for indices up to 255.
Pixel shade(int index) {
  const auto level = static_cast<std::uint8_t>(index);
  return Pixel::of({level, level, level}, OPAQUE);
}

/// The other threads decode while the screen that asked for a picture may already be gone.
TEST(PrefetchedPicture, EachGetsItsOwnPixelsThoughOthersAreDroppedBeforeTheirTurn) {
  constexpr int COUNT = 60;
  // Shared with each decode function, so that the counter lives as long as any of them, even past
  // the end of the test.
  const auto decoded = std::make_shared<std::atomic<int>>(0);
  std::vector<std::shared_ptr<Picture>> kept;
  for (int index = 0; index < COUNT; ++index) {
    auto picture = std::make_shared<Picture>(SIZE, [decoded, index]() -> std::optional<Bitmap> {
      ++*decoded;
      return Bitmap(static_cast<int>(SIZE.width), static_cast<int>(SIZE.height), shade(index));
    });
    picture->prefetch();
    // Pictures with an odd index lose the test's only pointer at the end of this round, perhaps
    // before they are decoded.
    if (index % 2 == 0) kept.push_back(std::move(picture));
  }
  for (std::size_t place = 0; place < kept.size(); ++place) {
    const Bitmap pixels = kept[place]->pixels();
    ASSERT_EQ(pixels.size(), SIZE);
    EXPECT_EQ(pixels.at(2, 1), shade(static_cast<int>(place) * 2)) << "picture " << place * 2;
  }
  // The 30 kept pictures must have been decoded; how many of the dropped ones were is left open.
  EXPECT_GE(*decoded, COUNT / 2);
}

TEST(PrefetchedPicture, ADamagedFileIsReportedAndShowsNothing) {
  const ExpectedFault damaged("damaged picture: kit/broken.png");
  Picture picture(
      SIZE, [] { return std::optional<Bitmap>(); }, "kit/broken.png");
  picture.prefetch();
  const Bitmap pixels = picture.pixels();
  EXPECT_EQ(pixels.size(), SIZE);
  EXPECT_EQ(pixels.at(0, 0), Pixel{});
}

}  // namespace
}  // namespace vorla::test
