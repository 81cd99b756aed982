#include <gmock/gmock.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/window/Window.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

/// With a window, a picture is decoded on the other threads as soon as it is asked for.
class PicturesAhead : public DrawingTest {
protected:
  PicturesAhead() {
    provide("hidden.png", Bitmap(64, 64, Pixel::of(RED, OPAQUE)));
    provide("next.png", Bitmap(64, 64, Pixel::of(GREEN, OPAQUE)));
  }

  Window window{{.size = {480, 360}}};
};

TEST_F(PicturesAhead, ThoseThatWaitedThroughAScreenUnshownLetGoOfTheirPixelsUntilShown) {
  const auto hidden = place<Sprite>({100, 100}, "hidden.png");
  hidden->setVisible(false);
  G_Display->draw();
  const std::shared_ptr<Picture> waiting = G_Pictures->frame("hidden.png").picture;
  ASSERT_TRUE(waiting->waitsForFirstDraw());

  advance(3);
  // The next screen asks for its pictures before its first frame, some for later.
  place<Sprite>({100, 100}, "next.png")->setVisible(false);
  G_Pictures->purgeBeforeDrawing();
  G_Display->draw();
  EXPECT_FALSE(waiting->waitsForFirstDraw());
  EXPECT_TRUE(G_Pictures->frame("next.png").picture->waitsForFirstDraw());
  EXPECT_EQ(waiting->pixels().at(0, 0), Pixel::of(RED, OPAQUE)) << "decoded again";
}

}  // namespace
}  // namespace vorla::test
