/*
 * Follows the display's texture memory while sprites come and go, to show when a shared atlas page
 * is added and when it is dropped. The fixture provides ten tiles of a size at which nine fill a
 * page; the test places them, draws with look() and compares textureBytes() with the value at
 * rest.
 */
#include <string>

#include "engine/render/Display.h"
#include "engine/render/device/Texture.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/PictureCache.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

// One page at four bytes a pixel, widened first so that the product is taken in 64 bits.
constexpr std::int64_t SHARED_PAGE_BYTES = std::int64_t{Atlas::SIDE} * Atlas::SIDE * 4;

/// Nine of them, with their borders, fill the rows of a shared page.
constexpr int TILE = Atlas::SIDE / 3 - 40;

class Textures : public DrawingTest {
protected:
  Textures() {
    for (int index = 0; index < 10; ++index) {
      provide(tileName(index), Bitmap(TILE, TILE, Pixel::of(index % 2 ? RED : GREEN, OPAQUE)));
    }
  }

  static std::string tileName(int index) { return "tile" + std::to_string(index) + ".png"; }

  Handle<Sprite> placeTile(int index) {
    return place<Sprite>({static_cast<float>(40 * index), 100}, tileName(index));
  }

  static std::int64_t textureBytes() { return G_Display->stats().textureBytes; }

  /// Lets the removed go at the end of a frame, and their pictures after it.
  static void purge() {
    advance(FRAME_TIME);
    G_Pictures->purgeUnused();
  }
};

TEST_F(Textures, ASharedPageIsAddedOnlyWhenTheOthersAreFullAndGoesWithItsLastPicture) {
  // A draw before the first reading, so that what the scene itself needs is already counted in the
  // bytes at rest.
  look();
  const auto bytesAtRest = textureBytes();
  std::vector<Handle<Sprite>> tiles;
  for (int index = 0; index < 9; ++index) {
    tiles.push_back(placeTile(index));
  }
  look();
  EXPECT_EQ(textureBytes(), bytesAtRest) << "nine fit beside what the first page holds";

  const auto tenth = placeTile(9);
  look();
  EXPECT_EQ(textureBytes(), bytesAtRest + SHARED_PAGE_BYTES);

  tiles.front()->removeFromParent();
  purge();
  look();
  EXPECT_EQ(textureBytes(), bytesAtRest + SHARED_PAGE_BYTES) << "the first page keeps the rest";

  // The tenth is the only tile on the second page, so that page goes with it. The first page still
  // has the gap that tile 0 left, which the tile placed below fills again.
  tenth->removeFromParent();
  purge();
  EXPECT_EQ(textureBytes(), bytesAtRest);
  placeTile(0);
  look();
  EXPECT_EQ(textureBytes(), bytesAtRest) << "the room that came back is used first";
}

}  // namespace
}  // namespace vorla::test
