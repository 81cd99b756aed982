#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "app/share/effects/RoundPicture.h"
#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

constexpr int PICTURE_SIZE = 100;
constexpr Size SHOWN{200, 200};
constexpr Vec2 PLACE{500, 500};

/// A blue disc on nothing, as a burst of rays is.
class RoundPictureTest : public DrawingTest {
protected:
  RoundPictureTest() {
    Bitmap disc(PICTURE_SIZE, PICTURE_SIZE);
    const float middle = PICTURE_SIZE / 2.0F;
    for (int y = 0; y < PICTURE_SIZE; ++y) {
      for (int x = 0; x < PICTURE_SIZE; ++x) {
        const Vec2 offset{static_cast<float>(x) + 0.5F - middle,
                          static_cast<float>(y) + 0.5F - middle};
        if (std::hypot(offset.x, offset.y) < middle * 0.9F) disc.at(x, y) = Pixel::of(BLUE, 200);
      }
    }
    provide("disc.png", disc);
  }

  Handle<Node> placeRound(float degrees) {
    const auto holder = place<Node>(PLACE);
    holder->setSize(SHOWN);
    holder->setAnchor(ANCHOR_CENTER);
    holder->setRotation(degrees);
    RoundPicture::Fill(*holder, "disc.png");
    return holder;
  }
};

TEST_F(RoundPictureTest, ShowsWhatASpriteOfItsPictureShowsAtAnyTurn) {
  for (const float degrees : {0.0F, 30.0F, 45.0F}) {
    const auto round = placeRound(degrees);
    look();
    const Bitmap drawnRound = screen;
    round->removeFromParent();
    const auto sprite = place<Sprite>(PLACE, "disc.png");
    sprite->setAnchor(ANCHOR_CENTER);
    sprite->setScale(SHOWN.width / PICTURE_SIZE);
    sprite->setRotation(degrees);
    look();
    // The triangles of the fan interpolate as the two of the square do, but for rounding.
    EXPECT_LE(differenceOf(screen, drawnRound), 1) << degrees << " degrees";
    sprite->removeFromParent();
  }
}

/// Drawn as a polygon round its rays alone, the baked burst of rays shows what its sprite shows, at
/// the turns and sizes at which the screens show it.
TEST_F(RoundPictureTest, RaysShowWhatTheirSpriteShows) {
  constexpr std::string_view RAYS = "kit/rays.png";
  constexpr float BAKED = 512;
  for (const float shown : {360.0F, 512.0F, 820.0F}) {
    for (const float degrees : {0.0F, 7.0F, 15.0F, 22.5F}) {
      const auto holder = place<Node>(PLACE);
      holder->setSize({shown, shown});
      holder->setAnchor(ANCHOR_CENTER);
      holder->setRotation(degrees);
      RoundPicture::Fill(*holder, RAYS, RoundPicture::Rays());
      look();
      const Bitmap drawnRays = screen;
      holder->removeFromParent();
      const auto sprite = place<Sprite>(PLACE, RAYS);
      sprite->setAnchor(ANCHOR_CENTER);
      sprite->setScale(shown / BAKED);
      sprite->setRotation(degrees);
      look();
      EXPECT_LE(differenceOf(screen, drawnRays), 2)
          << shown << " wide at " << degrees << " degrees";
      sprite->removeFromParent();
    }
  }
}

/// Along an edge that two triangles share, the rasteriser shades each pixel once for each: cut
/// into a fan round the centre, the rays would share 38 radii of edges, most of them a ray long.
TEST(RoundPictureRaysTest, TrianglesShareFewEdgesAndShortOnes) {
  const Mesh& rays = RoundPicture::Rays();
  ASSERT_EQ(rays.size() % 3, 0U);
  std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> edges;
  for (std::size_t first = 0; first < rays.size(); first += 3) {
    for (std::size_t side = 0; side < 3; ++side) {
      const Vec2 one = rays[first + side];
      const Vec2 other = rays[first + (side + 1) % 3];
      edges[std::minmax(std::pair(one.x, one.y), std::pair(other.x, other.y))] += 1;
    }
  }
  double shared = 0;
  for (const auto& [ends, triangles] : edges) {
    EXPECT_LE(triangles, 2) << "triangles that overlap";
    // In radii: the picture is two radii wide.
    if (triangles == 2) {
      shared += 2 * std::hypot(ends.first.first - ends.second.first,
                               ends.first.second - ends.second.second);
    }
  }
  EXPECT_LT(shared, 20);
}

/// The holder stands for the sprite that the picture once was, and its fades and tints reach it.
TEST_F(RoundPictureTest, ShowsWithTheOpacityAndColourOfItsHolder) {
  const auto round = placeRound(0);
  round->setColor(RED);
  round->setOpacity(OPAQUE / 2);
  look();
  const Color seen = colorAt(PLACE);
  EXPECT_EQ(seen.b, 0) << "a red tint takes the blue away";
  round->setOpacity(0);
  look();
  EXPECT_EQ(colorAt(PLACE), (Color{0, 0, 0}));
}

/// A burst of rays that turns is drawn anew within the square round its circle, and no further, as
/// the Hold'em winner's and the Doudizhu result's are in every frame that they show.
TEST_F(RoundPictureTest, TurningRaysRedrawOnlyTheSquareOfTheirCircle) {
  constexpr float SHOWN_RAYS = 820;
  const auto holder = place<Node>(PLACE);
  holder->setSize({SHOWN_RAYS, SHOWN_RAYS});
  holder->setAnchor(ANCHOR_CENTER);
  RoundPicture::Fill(*holder, "kit/rays.png", RoundPicture::Rays());
  look();
  for (const float degrees : {7.0F, 15.0F, 22.5F, 30.0F}) {
    holder->setRotation(degrees);
    look();
    // Rounded out to whole pixels on either side.
    EXPECT_LE(G_Display->stats().drawnPixels, (SHOWN_RAYS + 2) * (SHOWN_RAYS + 2)) << degrees;
  }
}

TEST_F(RoundPictureTest, TurningRedrawsLittleMoreThanItsCircle) {
  const auto round = placeRound(0);
  look();
  round->setRotation(45);
  look();
  // A square picture turned so far marks the bounds of the turned square, 283 pixels wide.
  EXPECT_GT(G_Display->stats().drawnPixels, 0);
  EXPECT_LT(G_Display->stats().drawnPixels, 210 * 210);
}

}  // namespace
}  // namespace vorla::test
