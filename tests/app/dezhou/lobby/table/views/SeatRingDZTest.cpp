#include "app/dezhou/lobby/table/views/SeatRingDZ.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

constexpr Vec2 SEAT{600, 500};

class SeatRingDZTest : public DrawingTest {
protected:
  SeatRingDZTest() {
    G_Files->addSearchPath("res/dezhou");
    // The felt, beneath: light that is added shows on it.
    scene->add<ColorLayer>(Color::hex(0x1FA37A));
  }
};

/// Drawn round their band alone, the baked rings show what their sprites show, in either blending
/// and at the scales at which the seats pulse and the winner's ring grows in.
TEST_F(SeatRingDZTest, ShowsWhatItsSpriteShows) {
  for (const std::string_view picture :
       {"dezhou/table/dz_head_choosen.png", "dezhou/table/dz_cover_win.png"}) {
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
      for (const float scale : {0.6F, 1.0F, 1.08F}) {
        const auto sprite = place<Sprite>(SEAT, picture);
        sprite->setAnchor(ANCHOR_CENTER);
        sprite->setBlend(blend);
        sprite->setScale(scale);
        look();
        const Bitmap drawnSprite = screen;
        sprite->removeFromParent();
        const auto ring = scene->addChild(dz::CreateSeatRing(picture, blend));
        ring->setPosition(SEAT);
        ring->setScale(scale);
        look();
        // The triangles interpolate as the two of the square do, but for rounding.
        EXPECT_LE(differenceOf(screen, drawnSprite), 2)
            << picture << (blend == Blend::Additive ? " added" : "") << " at " << scale;
        ring->removeFromParent();
      }
    }
  }
}

}  // namespace
}  // namespace vorla::test
