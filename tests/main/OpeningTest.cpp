/*
 * Checks that the first screen is entered, and its picture decoded, before the window exists, so
 * that the picture then only waits to be drawn. The fixture passes OpenWindowOnFirstScreen a
 * callback that replaces the scene, and the scene writes what it finds on entering into a flag of
 * the fixture, which the test reads once the window is there.
 */
#include <gmock/gmock.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/Picture.h"
#include "engine/render/picture/PictureCache.h"
#include "main/Opening.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

/// Tells whether it came in before the window opened, which makes the textures' first page.
class FirstScreen : public Node {
public:
  explicit FirstScreen(bool& cameBeforeTheWindow) : _cameBeforeTheWindow(cameBeforeTheWindow) {}

  void onEnter() override {
    _cameBeforeTheWindow = G_Display->stats().textureBytes == 0;
    add<Sprite>("first.png")->setPosition({240, 180});
  }

private:
  // A reference, so that the finding lands in the fixture and the test need not reach into the
  // scene.
  bool& _cameBeforeTheWindow;
};

class Opening : public DrawingTest {
protected:
  Opening() { provide("first.png", Bitmap(64, 64, Pixel::of(GREEN, OPAQUE))); }

  std::unique_ptr<Window> open(const WindowOptions& options) {
    return OpenWindowOnFirstScreen(
        options, [this] { G_Director->replaceScene(create<FirstScreen>(cameBeforeTheWindow)); });
  }

  bool cameBeforeTheWindow = false;
};

TEST_F(Opening, TheFirstScreenComesInAndDecodesItsPicturesWhileTheWindowOpens) {
  const auto window = open({.size = {480, 360}});
  EXPECT_TRUE(cameBeforeTheWindow);
  EXPECT_EQ(G_Director->windowSize(), (Size{480, 360}));
  EXPECT_TRUE(G_Pictures->frame("first.png").picture->waitsForFirstDraw()) << "not sent ahead";

  // The same picture is asked before and after this draw, which alone ends its waiting.
  look();
  EXPECT_EQ(colorAt({240, 180}), GREEN);
  EXPECT_FALSE(G_Pictures->frame("first.png").picture->waitsForFirstDraw());
}

}  // namespace
}  // namespace vorla::test
