#include "app/dezhou/lobby/table/views/TurnLightDZ.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

constexpr std::string_view LIGHT = "dezhou/table/dz_light.png";
constexpr Vec2 PIVOT{600, 600};

class TurnLightDZTest : public DrawingTest {
protected:
  TurnLightDZTest() { G_Files->addSearchPath("res/dezhou"); }

  /// As the table turns the light to a seat: about its narrow end, stretched towards the seat.
  template <class T>
  void pose(T& light, float degrees, float stretch) const {
    light.setAnchor({0.5F, 1});
    light.setPosition(PIVOT);
    light.setRotation(degrees);
    light.setScale({1, stretch});
    light.setOpacity(200);
  }
};

/// Drawn round its beam alone, the baked light shows what its sprite shows, however it is turned.
TEST_F(TurnLightDZTest, ShowsWhatItsSpriteShows) {
  for (const float degrees : {0.0F, 33.0F, 45.0F, 150.0F, 290.0F}) {
    for (const float stretch : {0.8F, 1.0F, 1.3F}) {
      const auto sprite = scene->add<Sprite>(LIGHT);
      pose(*sprite, degrees, stretch);
      look();
      const Bitmap drawnSprite = screen;
      const Size size = sprite->size();
      sprite->removeFromParent();
      const auto holder = scene->add<Node>();
      holder->setSize(size);
      pose(*holder, degrees, stretch);
      dz::FillTurnLight(*holder);
      look();
      // The triangles interpolate as the two of the square do, but for rounding.
      EXPECT_LE(differenceOf(screen, drawnSprite), 2) << degrees << " degrees, " << stretch;
      holder->removeFromParent();
    }
  }
}

}  // namespace
}  // namespace vorla::test
