#include <gmock/gmock.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/scene/Director.h"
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
    provide("shown.png", halves(64, 64));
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

/// Finding which of a picture's pixels are opaque or clear reads all of them, so that is done where
/// it was decoded: for both sizes of a sheet's picture too, and for a half size decoded ahead.
TEST_F(PicturesAhead, AreMeasuredWhereTheyAreDecoded) {
  provide("sheet.png", halves(64, 32));
  provide("sheet.plist", R"({"texture":"sheet.png","frames":{"left":[0,0,32,32]}})");
  look();
  const DrawStats before = G_Display->stats();
  const float whole = 2 / G_Director->pixelsPerUnit();
  place<Sprite>({100, 100}, "next.png")->setScale(whole);
  G_Pictures->addSheet("sheet.plist");
  place<Sprite>({300, 100}, "left")->setScale(whole);
  look();
  EXPECT_EQ(G_Display->stats().texturesMade, before.texturesMade + 3);

  place<Sprite>({300, 300}, "next.png")->setScale(whole / 8);
  look();
  EXPECT_EQ(G_Display->stats().texturesMade, before.texturesMade + 4);
  EXPECT_EQ(G_Display->stats().texturesMeasured, before.texturesMeasured);
  EXPECT_EQ(colorAt({100, 100}), GREEN);
  EXPECT_EQ(colorAt({300, 300}), GREEN);
}

/// A box that grows in shows the pictures of the screen beneath it small at first, a large one as
/// a burst of rays behind a prize too, whose first small draw would decode it whole on this thread.
TEST_F(PicturesAhead, AShownPictureAskedForAgainHasItsHalfSizeDecodedAheadOfItsFirstSmallDraw) {
  provide("large.png", halves(512, 512));
  const Size window = G_Director->visibleRect().size;
  const float whole = 2 / G_Director->pixelsPerUnit();
  const Vec2 box{window.width * 3 / 4, window.height / 2};
  const float quarter = 4 / G_Director->pixelsPerUnit();
  for (const char* name : {"shown.png", "large.png"}) {
    place<Sprite>(Vec2{window.width / 4, window.height / 2}, name)->setScale(whole);
    look();
    place<Sprite>(box, name)->setScale(whole / 8);
    const std::shared_ptr<Picture> shown = G_Pictures->frame(name).picture;
    EXPECT_TRUE(shown->waitsForFirstDraw()) << name;

    look();
    EXPECT_FALSE(shown->waitsForFirstDraw()) << name;
    EXPECT_EQ(colorAt(box - Vec2{quarter, 0}), RED) << name;
    EXPECT_EQ(colorAt(box + Vec2{quarter, 0}), GREEN) << name;
    EXPECT_FALSE(G_Pictures->frame(name).picture->waitsForFirstDraw()) << "holds both sizes";
  }

  // A backdrop as large as a window's is built anew with a screen far more often than a box
  // shows it small: its half size is not decoded ahead and held for that.
  provide("backdrop.png", halves(1024, 576));
  place<Sprite>(Vec2{window.width / 4, window.height / 2}, "backdrop.png")->setScale(whole);
  look();
  place<Sprite>(box, "backdrop.png")->setScale(whole / 8);
  EXPECT_FALSE(G_Pictures->frame("backdrop.png").picture->waitsForFirstDraw());
  look();
  EXPECT_EQ(colorAt(box + Vec2{quarter, 0}), GREEN) << "drawn small all the same";

  // Read whole, as a masked picture reads it, while only its half size is on the way.
  place<Sprite>(Vec2{window.width / 4, window.height / 4}, "next.png")->setScale(whole);
  look();
  const std::shared_ptr<Picture> next = G_Pictures->frame("next.png").picture;
  ASSERT_TRUE(next->waitsForFirstDraw());
  EXPECT_EQ(next->pixels().at(63, 63), Pixel::of(GREEN, OPAQUE));

  // The next screen may show it at any size, or not at all: it is halved if it shows small.
  G_Pictures->purgeBeforeDrawing();
  place<Sprite>(box, "next.png")->setScale(whole);
  EXPECT_FALSE(next->waitsForFirstDraw());
}

/// Back in the lobby after a hand, the prize box grows in with the rays that the hand's ending
/// showed whole; halving them here would take the longest frame of the hand 7-9 ms more.
TEST_F(PicturesAhead, ALargePictureAskedForByTheNextScreenHasItsHalfSizeDecodedAhead) {
  provide("rays.png", halves(512, 512));
  const Size window = G_Director->visibleRect().size;
  const float whole = 2 / G_Director->pixelsPerUnit();
  const Vec2 box{window.width / 2, window.height / 2};
  const auto ending = place<Sprite>(box, "rays.png");
  ending->setScale(whole);
  const std::shared_ptr<Picture> rays = G_Pictures->frame("rays.png").picture;
  look();
  ASSERT_FALSE(rays->waitsForFirstDraw());

  G_Pictures->purgeBeforeDrawing();
  ending->removeFromParent();
  place<Sprite>(box, "rays.png")->setScale(whole / 8);
  EXPECT_TRUE(rays->waitsForFirstDraw());
  look();
  EXPECT_FALSE(rays->waitsForFirstDraw());
  const float quarter = 4 / G_Director->pixelsPerUnit();
  EXPECT_EQ(colorAt(box - Vec2{quarter, 0}), RED);
  EXPECT_EQ(colorAt(box + Vec2{quarter, 0}), GREEN);
}

}  // namespace
}  // namespace vorla::test
