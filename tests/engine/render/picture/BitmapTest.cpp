/*
 * Tests three things done with a Bitmap: decoding a PNG without holding its pixels twice, finding
 * the opaque rectangle inside a picture with Coverage, and halving. The decoding test writes its
 * own pictures through SDL and measures how far resident memory rises. The Coverage tests paint
 * shapes with known holes, then compare the rectangle found and look at each pixel in it. The
 * halving tests work out the rounding on their own with halfway(), first on nine chosen values and
 * then on generated pictures of several sizes.
 */
#include <string>

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include "engine/core/Heap.h"
#include "engine/render/picture/Bitmap.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/Folders.h"
#include "support/engine/ResidentPeak.h"

namespace vorla::test {
namespace {

/// Large enough that what the decoder holds beside it stands out from anything else.
constexpr int SIDE = 1536;
// The test allows a rise of one and a half times this, which leaves the decoder some working
// memory but no room for a second copy.
constexpr std::size_t PICTURE_BYTES = std::size_t{SIDE} * SIDE * sizeof(Pixel);

struct Layout {
  const char* name;
  SDL_PixelFormatEnum format;
  SDL_Color filled;
  Pixel decoded;
};

/// The decoder keeps pixels with an alpha in our order, and those without in three bytes.
const Layout LAYOUTS[] = {
    {"with alpha", SDL_PIXELFORMAT_RGBA32, {200, 100, 50, 128}, Pixel::of({200, 100, 50}, 128)},
    {"opaque", SDL_PIXELFORMAT_RGB24, {10, 20, 30, OPAQUE}, Pixel::of({10, 20, 30}, OPAQUE)},
};

std::string pngOf(const Layout& layout, const std::string& folder) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 0, layout.format);
  const SDL_Color& color = layout.filled;
  // For the format without alpha, SDL_MapRGBA ignores the alpha that it is given.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  const std::string path = folder + "/picture.png";
  EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
  SDL_FreeSurface(surface);
  return readFile(path).value_or("");
}

TEST(DecodedBitmap, HoldsThePictureOnceWhateverTheDecoderKeepsItIn) {
  // As the program holds memory: each picture mapped on its own, and given back when freed.
  heap::shape();
  for (const Layout& layout : LAYOUTS) {
    const TemporaryFolder folder;
    const std::string file = pngOf(layout, folder.path());
    // Started after the file is written and read, so that the surface and the encoder do not
    // count, and before the decode that is measured.
    const ResidentPeak peak;
    if (!peak.known()) GTEST_SKIP() << "the system keeps no peak that can be started anew";
    const std::optional<Bitmap> bitmap = Bitmap::decode(file);
    ASSERT_TRUE(bitmap) << layout.name;
    EXPECT_EQ(bitmap->size(), (Size{SIDE, SIDE})) << layout.name;
    EXPECT_EQ(bitmap->at(0, 0), layout.decoded) << layout.name;
    // The last pixel is read as well, since a wrong row length could still leave the first one
    // right.
    EXPECT_EQ(bitmap->at(SIDE - 1, SIDE - 1), layout.decoded) << layout.name;
    // Twice would be the decoder's copy and ours at once.
    EXPECT_LT(peak.risenBytes(), PICTURE_BYTES * 3 / 2) << layout.name;
  }
}

constexpr Color PAINT = Color::hex(0x2040C0);

/// A picture whose pixels outside `opaque` have `alpha`, save for those that `clear` picks.
struct Outline {
  const char* what;
  int width;
  int height;
  PixelRect opaque;
  int alpha;
  // Asked only for pixels within `opaque`; where it returns true, the pixel keeps `alpha`. It is a
  // plain function pointer, so the lambdas given for it capture nothing.
  bool (*clear)(int x, int y);
  // What Coverage has to find; empty where the middle is not opaque or the picture is too small.
  PixelRect inside;
};

Bitmap pictureOf(const Outline& outline) {
  Bitmap picture(outline.width, outline.height, Pixel::of(PAINT, outline.alpha));
  const PixelRect& opaque = outline.opaque;
  for (int y = opaque.y; y < opaque.y + opaque.height; ++y) {
    for (int x = opaque.x; x < opaque.x + opaque.width; ++x) {
      if (!outline.clear(x, y)) picture.at(x, y) = Pixel::of(PAINT, OPAQUE);
    }
  }
  return picture;
}

TEST(Coverage, FindsAnOpaqueInsideRoundTheMiddleInWhichEveryPixelIsOpaque) {
  const auto none = [](int, int) { return false; };
  // With 8 pixels cut at the corners, leaving out the side columns keeps 48x48 = 2304 pixels, and
  // leaving out rows would keep only 64x32 = 2048. The lone pixel at (40, 10) costs rows 0 to 10,
  // which leaves 64x37 = 2368; stopping short of column 40 would leave 40x48 = 1920.
  const Outline outlines[] = {
      {"all opaque", 64, 48, {0, 0, 64, 48}, OPAQUE, none, {0, 0, 64, 48}},
      {"corners cut, more lost across than down",
       64,
       48,
       {0, 0, 64, 48},
       0,
       [](int x, int y) { return (x < 8 || x >= 56) && (y < 8 || y >= 40); },
       {8, 0, 48, 48}},
      {"a margin that is nearly opaque", 64, 48, {4, 6, 50, 40}, OPAQUE - 1, none, {4, 6, 50, 40}},
      {"one pixel not quite opaque, above the middle",
       64,
       48,
       {0, 0, 64, 48},
       0,
       [](int x, int y) { return x == 40 && y == 10; },
       {0, 11, 64, 37}},
      {"a middle that is not opaque",
       64,
       48,
       {0, 0, 64, 48},
       0,
       [](int x, int y) { return x == 32 && y == 24; },
       {}},
      {"clear", 64, 48, {}, 0, none, {}},
      {"too small to be worth it", 12, 12, {1, 1, 10, 10}, 0, none, {}},
  };
  for (const Outline& outline : outlines) {
    const Bitmap picture = pictureOf(outline);
    const Coverage coverage = Coverage::of(picture);
    EXPECT_EQ(coverage.inside, outline.inside) << outline.what;
    const PixelRect& inside = coverage.inside;
    // Checks the rectangle that was found, whether or not it is the expected one; an empty one
    // gives no rounds.
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
      for (int x = inside.x; x < inside.x + inside.width; ++x) {
        ASSERT_EQ(picture.at(x, y).a, OPAQUE) << outline.what << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Coverage, EachFrameOfALargeSheetFindsItsOwnInsideInWholeOpaqueSquares) {
  // A card with cut corners on the left, a panel whose middle is clear on the right.
  Bitmap sheet(320, 256);
  for (int y = 10; y < 150; ++y) {
    for (int x = 10; x < 110; ++x) {
      // A square of 6 pixels is missing at each corner of the card.
      const bool corner = (x < 16 || x >= 104) && (y < 16 || y >= 144);
      if (!corner) sheet.at(x, y) = Pixel::of(PAINT, OPAQUE);
    }
    for (int x = 200; x < 300; ++x) {
      if (x < 240 || x >= 260) sheet.at(x, y) = Pixel::of(PAINT, OPAQUE);
    }
  }
  const Coverage coverage = Coverage::of(sheet);
  ASSERT_TRUE(coverage.tiles);
  EXPECT_EQ(coverage.inside, PixelRect{}) << "the sheet's own middle is clear";
  struct Frame {
    const char* what;
    PixelRect part;
    PixelRect inside;
  };
  // The card spans 10 to 110 across and the answer 12 to 108, its edges on multiples of four;
  // down, 16 to 144 leaves out the rows with cut corners. That is 96x128 = 12288 pixels, against
  // 88x136 = 11968 if the cut columns were left out instead.
  const Frame frames[] = {
      {"the card", {10, 10, 100, 140}, {12, 16, 96, 128}},
      {"the card, its frame a pixel wider", {9, 9, 102, 142}, {12, 16, 96, 128}},
      {"the panel, clear in the middle", {200, 10, 100, 140}, {}},
      {"clear", {0, 160, 100, 90}, {}},
  };
  for (const Frame& frame : frames) {
    const PixelRect inside = coverage.tiles->insideOf(frame.part);
    EXPECT_EQ(inside, frame.inside) << frame.what;
    // An empty answer lies at 0, 0 and so need not be within the part.
    EXPECT_TRUE(encloses(frame.part, inside) || isEmpty(inside)) << frame.what;
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
      for (int x = inside.x; x < inside.x + inside.width; ++x) {
        ASSERT_EQ(sheet.at(x, y).a, OPAQUE) << frame.what << " at " << x << ", " << y;
      }
    }
  }
  EXPECT_FALSE(Coverage::of(Bitmap(64, 64)).tiles) << "a small picture is no sheet";
}

/// Each channel halfway between, rounded towards the first.
std::uint8_t halfway(unsigned first, unsigned second) {
  // One is added only when the first is larger, which turns an odd sum towards it: 201 and 100
  // give 302 / 2 = 151, while 0 and 255 give 255 / 2 = 127.
  return static_cast<std::uint8_t>((first + second + (first > second ? 1 : 0)) / 2);
}

Pixel halfway(Pixel first, Pixel second) {
  return {halfway(first.r, second.r), halfway(first.g, second.g), halfway(first.b, second.b),
          halfway(first.a, second.a)};
}

TEST(Halving, TakesEachPixelFromTheFourAboveItRoundedTowardsTheUpperLeft) {
  // Rows pair from the bottom, as areas are counted, so the top row of an odd height stands alone;
  // so does the right column of an odd width.
  Bitmap bitmap(3, 3);
  const std::uint8_t values[3][3] = {{10, 20, 30}, {201, 100, 7}, {0, 255, 255}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      bitmap.at(x, y) = Pixel{values[y][x], values[y][x], 0, OPAQUE};
    }
  }
  const Bitmap half = bitmap.halved();
  ASSERT_EQ(half.size(), (Size{2, 2}));
  EXPECT_EQ(half.at(0, 0).r, 15) << "the top row with itself";
  EXPECT_EQ(half.at(1, 0).r, 30);
  // The pairs across come to 151 and 127, and these two to (278 + 1) / 2 = 139.
  EXPECT_EQ(half.at(0, 1).r, halfway(halfway(201, 100), halfway(0, 255)));
  EXPECT_EQ(half.at(0, 1).r, 139);
  // The right column has no neighbour, so only 7 and 255 count: 262 / 2 = 131.
  EXPECT_EQ(half.at(1, 1).r, 131);
}

TEST(Halving, GivesTheSameAtEveryWidth) {
  std::uint32_t seed = 7;
  // Starts from a fixed seed and wraps at 32 bits, so each run tests the same pixels. Draws whose
  // top byte is below 96, about three in eight, give an extreme.
  const auto next = [&seed] {
    seed = seed * 1664525 + 1013904223;
    // Extremes often, where a carry or a rounding would go wrong.
    const std::uint8_t extremes[] = {0, 1, 127, 128, 254, 255};
    const std::uint32_t pick = seed >> 24;
    return pick < 96 ? extremes[pick % 6] : static_cast<std::uint8_t>(seed >> 16);
  };
  for (const Size size : {Size{1, 1}, Size{2, 2}, Size{7, 3}, Size{8, 2}, Size{9, 4}, Size{16, 5},
                          Size{17, 6}, Size{40, 9}}) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        bitmap.at(x, y) = Pixel{next(), next(), next(), next()};
      }
    }
    const Bitmap half = bitmap.halved();
    const int rows = half.height();
    for (int y = 0; y < rows; ++y) {
      // Pairs are counted up from the bottom row. With three rows, y = 1 takes rows 2 and 1, and y
      // = 0 takes row 0 twice, as `above` is held at 0.
      const int below = bitmap.height() - 1 - 2 * (rows - 1 - y);
      const int above = std::max(below - 1, 0);
      for (int x = 0; x < half.width(); ++x) {
        const int right = std::min(2 * x + 1, bitmap.width() - 1);
        // Pairs across are rounded first, then the two results down. The left and the upper pixel
        // go first, because halfway() rounds towards its first argument. A last column without a
        // neighbour is joined only down.
        const Pixel expected =
            2 * x + 1 < bitmap.width()
                ? halfway(halfway(bitmap.at(2 * x, above), bitmap.at(right, above)),
                          halfway(bitmap.at(2 * x, below), bitmap.at(right, below)))
                : halfway(bitmap.at(2 * x, above), bitmap.at(2 * x, below));
        ASSERT_EQ(half.at(x, y), expected)
            << size.width << "x" << size.height << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace vorla::test
