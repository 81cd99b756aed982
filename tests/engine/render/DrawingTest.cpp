/*
 * Builds small scenes, draws them and checks single pixels, node sizes and the display's counters
 * for texture memory and draw calls. The fixture provides two pictures in memory; a test adds its
 * own with provide(), puts nodes into the scene with place(), and calls look() to draw before it
 * reads colorAt() or the statistics. Changes to nodes therefore show in those readings only after
 * another look(). Where memory is measured, advance() must also pass a frame, since a removed node
 * is let go only at its end.
 */
#include "support/engine/DrawingTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/FrameAnimation.h"
#include "engine/render/nodes/NineSlice.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

constexpr Size SQUARE{100, 100};

class Drawing : public DrawingTest {
protected:
  Drawing() {
    // Red fills the left half, texels 0 to 19, and green the right, 20 to 39, so a colour tells
    // which part of the picture landed at a point.
    provide("halves.png", halves(40, 20));
    provide("blue.png", Bitmap(100, 100, Pixel::of(BLUE, OPAQUE)));
  }
};

TEST_F(Drawing, OrderOpacityAndBlendingFollowTheTree) {
  const auto parent = place<ColorLayer>({100, 100}, RED, OPAQUE, SQUARE);
  // A negative order puts the child behind its parent's own fill: it spans x from 100 to 300, and
  // shows green only beyond the parent's edge at 200.
  parent->addChild(create<ColorLayer>(GREEN, OPAQUE, Size{200, 50}), -1);
  const auto glow = parent->add<Sprite>("blue.png");
  glow->setPosition({0, 110});
  glow->setBlend(Blend::Additive);
  look();
  EXPECT_EQ(colorAt({190, 110}), RED);
  EXPECT_EQ(colorAt({250, 110}), GREEN);
  // The glow is centred at (100, 210) and reaches down to y = 160, so here its blue is added to
  // the parent's red.
  EXPECT_EQ(colorAt({110, 190}), Color::hex(0xFF00FF));

  parent->setOpacity(128);
  look();
  // Without cascading, the parent's opacity leaves the child as it was.
  EXPECT_EQ(colorAt({250, 110}), GREEN);
  parent->setCascades(true);
  parent->setColor(Color::hex(0xFFFF00));
  look();
  // Green times the parent's yellow stays green, and an opacity of 128 over black brings 0xFF down
  // to 0x80.
  EXPECT_EQ(colorAt({250, 110}), Color::hex(0x008000));
}

TEST_F(Drawing, ClipsNestUnderScaleAndAQuarterTurn) {
  G_Director->setWindowSize({960, 720});
  const auto outer = place<Node>({500, 500});
  outer->setSize({100, 50});
  outer->setScale(2);
  // The turn sends local x upwards and local y to the left: with the scale of 2, a local (x, y)
  // lands at (500 - 2y, 500 + 2x). The outer clip of 100 by 50 thus covers x from 400 to 500 and y
  // from 500 to 700, and the inner one starts at y = 600.
  outer->setRotation(-90);
  outer->setClipsChildren(true);
  outer->add<ColorLayer>(RED);
  const auto inner = outer->add<Node>();
  inner->setPosition({50, 0});
  inner->setSize({500, 500});
  inner->setClipsChildren(true);
  inner->add<ColorLayer>(GREEN);
  // Drawn after the clipped nodes and outside their area, this square shows that the clip ends
  // with its subtree.
  place<ColorLayer>({0, 0}, BLUE, OPAQUE, SQUARE);
  look();
  EXPECT_EQ(colorAt({405, 505}), RED);
  EXPECT_EQ(colorAt({495, 695}), GREEN);
  for (const Vec2 outside : {Vec2{395, 650}, {505, 650}, {450, 495}, {450, 705}}) {
    EXPECT_EQ(colorAt(outside), BLACK);
  }
  EXPECT_EQ(colorAt({50, 50}), BLUE);
}

TEST_F(Drawing, ABackdropShowsInAWindowWhoseCropRoundsOutward) {
  provide("wide.png", halves(1280, 720));
  // To cover this window the picture is scaled by 2340 / 1280, about 1.83, which leaves 1080 /
  // 1.83, about 590.8, of its 720 rows in view: the crop falls between texels.
  G_Director->setWindowSize({2340, 1080});
  scene->add<Sprite>("wide.png")->setFit(Sprite::Fit::Backdrop);
  look();
  EXPECT_EQ(colorAt({-200, 500}), RED);
}

TEST_F(Drawing, SpritesFlipFitAndCoverAnyWindow) {
  G_Director->setWindowSize({800, 800});
  scene->add<Sprite>("blue.png")->setFit(Sprite::Fit::Backdrop);
  const auto sprite = place<Sprite>({500, 500}, "halves.png");
  // Contained in 400 by 400, the 40 by 20 picture grows tenfold to 400 by 200 and covers x from
  // 300 to 700 and y from 400 to 600. That is why the backdrop shows at y = 610.
  sprite->fitTo({400, 400}, Sprite::Fit::Contain);
  sprite->setFlippedX(true);
  look();
  EXPECT_EQ(colorAt({5, -415}), BLUE);
  EXPECT_EQ(colorAt({305, 595}), GREEN) << "no neighbour in the atlas shows at the edge";
  EXPECT_EQ(colorAt({695, 405}), RED);
  EXPECT_EQ(colorAt({305, 610}), BLUE);

  sprite->setPicture("blue.png");
  // The fit outlives a change of picture: the square one is fitted to the same box and fills it.
  EXPECT_EQ(sprite->size(), (Size{400, 400}));
}

TEST_F(Drawing, APictureInTheAtlasStretchesToItsOwnEdgesAndCorners) {
  Bitmap corners(2, 2);
  corners.at(0, 0) = Pixel::of(RED, OPAQUE);
  corners.at(1, 0) = Pixel::of(GREEN, OPAQUE);
  corners.at(0, 1) = Pixel::of(BLUE, OPAQUE);
  corners.at(1, 1) = Pixel::of(WHITE, OPAQUE);
  provide("corners.png", corners);
  provide("dot.png", Bitmap(1, 1, Pixel::of(GREEN, OPAQUE)));
  // Each texel becomes 100 units wide, so the picture covers 200 to 400 both ways and a point one
  // unit from the edge would show any colour that filtering drew in from a neighbour in the atlas.
  // Row 0 of a bitmap is its top, while y grows upwards in the scene.
  place<Sprite>({300, 300}, "corners.png")->setScale(100);
  place<Sprite>({700, 300}, "dot.png")->setScale(100);
  look();
  // Within half a texel of its edge, a filtered picture weighs only its own edge pixels.
  EXPECT_EQ(colorAt({201, 399}), RED);
  EXPECT_EQ(colorAt({399, 399}), GREEN);
  EXPECT_EQ(colorAt({201, 201}), BLUE);
  EXPECT_EQ(colorAt({399, 201}), WHITE);
  EXPECT_EQ(colorAt({201, 300}), colorAt({202, 300})) << "the left side meets no neighbour";
  EXPECT_EQ(colorAt({300, 399}), colorAt({300, 398})) << "nor the top";
  for (const Vec2 corner : {Vec2{651, 349}, {749, 349}, {651, 251}, {749, 251}}) {
    EXPECT_EQ(colorAt(corner), GREEN) << "a single pixel is its own border on every side";
  }
}

TEST_F(Drawing, AMaskGivesItsOutlineAndSize) {
  Bitmap upperHalf(100, 100);
  // Rows are stored from the top, so the first 5,000 pixels are the upper half; the rest stays
  // clear.
  std::fill_n(upperHalf.data(), 100 * 50, Pixel::of(BLUE, OPAQUE));
  provide("mask.png", upperHalf);
  const auto sprite = place<Sprite>({500, 500}, "halves.png");
  sprite->setMask("mask.png");
  look();
  // The sprite takes the mask's 100 by 100 in place of its picture's 40 by 20, and the picture is
  // stretched over it. The mask's blue never shows, as only its opacity counts.
  EXPECT_EQ(sprite->size(), SQUARE);
  EXPECT_EQ(colorAt({455, 545}), RED);
  EXPECT_EQ(colorAt({545, 505}), GREEN);
  EXPECT_EQ(colorAt({545, 495}), BLACK);
}

TEST_F(Drawing, ANineSliceStretchesOnlyItsMiddle) {
  // The first inset of 24 texels takes in the seam between red and green at 20. Kept at its own
  // width, it leaves the seam at x = 20; a plain stretch to 400 would move it to 200.
  const auto panel = place<NineSlice>({0, 0}, "halves.png", Insets{24, 4, 4, 4});
  panel->setAnchor({0, 0});
  panel->setSize({400, 100});
  look();
  EXPECT_EQ(colorAt({18, 50}), RED);
  EXPECT_EQ(colorAt({22, 50}), GREEN);
  EXPECT_EQ(colorAt({398, 98}), GREEN);
}

TEST_F(Drawing, ProgressRunsRightwardsOrClockwise) {
  // The bar spans x from 50 to 150, so 30 % ends at 80, between the points at 78 and 82.
  place<ProgressBar>({100, 100}, "blue.png")->setPercent(30);
  // 70 % is 252 degrees clockwise from the top. The corners shown lie at 45, 135 and 225 degrees,
  // the hidden points at about 264 and 354.
  place<ProgressBar>({300, 100}, "blue.png", ProgressBar::Shape::Radial)->setPercent(70);
  look();
  for (const Vec2 shown : {Vec2{78, 100}, {348, 148}, {348, 52}, {252, 52}}) {
    EXPECT_EQ(colorAt(shown), BLUE);
  }
  for (const Vec2 hidden : {Vec2{82, 100}, {255, 95}, {295, 145}}) {
    EXPECT_EQ(colorAt(hidden), BLACK);
  }
}

/// A ring whose picture is clear within and without is drawn within its band alone, and shows what
/// the whole sector shows, however far it has run. (Where the sweep's edge runs exactly through
/// the centres of pixels, as along a diagonal through the middle of one, they may round either
/// way.)
TEST_F(Drawing, ARadialBarDrawnWithinItsBandShowsWhatTheWholeShows) {
  constexpr int SIDE = 90;
  constexpr float RADIUS = SIDE / 2.0F;
  Bitmap ring(SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      // Distance of the pixel's centre from the middle of the ring, in pixels.
      const float pixels =
          std::hypot(static_cast<float>(x) + 0.5F - RADIUS, static_cast<float>(y) + 0.5F - RADIUS);
      // A line from 0.75 to 0.93 of the radius, its edges smoothed over two pixels.
      const float inside =
          std::clamp(std::min(pixels - 0.75F * RADIUS, 0.93F * RADIUS - pixels) / 2, 0.0F, 1.0F);
      // The line runs from 33.75 to 41.85 pixels. At 34.75, one pixel inside its inner edge, the
      // ramp gives 0.5 and so an alpha of 115.
      ring.at(x, y) = Pixel::of(Color::hex(0xFFD45E), static_cast<std::uint8_t>(inside * 230));
    }
  }
  provide("ring.png", ring);
  // None of these sweeps ends on a diagonal, as 12.5 % would at 45 degrees.
  for (const float percent : {0.5F, 12.2F, 37.0F, 50.3F, 80.0F, 100.0F}) {
    for (const float scale : {1.0F, 2.3F}) {
      const auto whole = place<ProgressBar>({500, 500}, "ring.png", ProgressBar::Shape::Radial);
      whole->setPercent(percent);
      whole->setScale(scale);
      whole->setFlippedX(true);
      look();
      // Copied, because the next look() replaces screen.
      const Bitmap drawnWhole = screen;
      whole->removeFromParent();
      const auto banded = place<ProgressBar>({500, 500}, "ring.png", ProgressBar::Shape::Radial);
      banded->setPercent(percent);
      banded->setScale(scale);
      banded->setFlippedX(true);
      // The band reaches from 31.5 to 43.65 pixels, wide enough to hold the whole line with its
      // smoothed edges. A narrower one would cut into the picture.
      banded->setBand(0.7F, 0.97F);
      look();
      EXPECT_LE(differenceOf(screen, drawnWhole), 2) << percent << " % at " << scale;
      banded->removeFromParent();
    }
  }
}

TEST_F(Drawing, FramesComeBeforeFilesAndOutliveTheirSheet) {
  // The frame bears the name of a file that exists too, and is cut from the green half, so both
  // its size and its colour tell it from the file.
  provide("sheet.plist", R"({"texture":"halves.png","frames":{"blue.png":[20,0,20,10]}})");
  G_Pictures->addSheet("sheet.plist");
  const auto sprite = place<Sprite>({100, 100}, "blue.png");
  EXPECT_EQ(sprite->size(), (Size{20, 10}));
  EXPECT_EQ(create<Sprite>("#blue.png")->size(), (Size{20, 10}));

  G_Pictures->removeSheet("sheet.plist");
  // The sprite still shows the frame, so this purge must leave its pixels alone, although the
  // sheet that named it is gone.
  G_Pictures->purgeUnused();
  look();
  EXPECT_EQ(colorAt({100, 100}), GREEN);
  // With the sheet removed, the same name now finds the file of 100 by 100.
  EXPECT_EQ(create<Sprite>("blue.png")->size(), SQUARE);
}

TEST_F(Drawing, ADenseFrameIsSmallerAndIsAveragedWhenShownSmall) {
  Bitmap stripes(120, 120);
  // As a row has an even number of pixels, every second index hits the same columns in each row,
  // which makes upright stripes one texel wide.
  for (int index = 0; index < 120 * 120; index += 2) {
    stripes.data()[index] = Pixel::of(BLUE, OPAQUE);
  }
  provide("stripes.png", stripes);
  provide("sheet.plist", R"({"texture":"stripes.png","densities":{"fine.png":3},
                             "frames":{"fine.png":[0,0,120,120]}})");
  G_Pictures->addSheet("sheet.plist");
  EXPECT_EQ(place<Sprite>({100, 100}, "#fine.png")->size(), (Size{40, 40}));
  look();
  // Three texels fall to one unit, so 120 become 40. Averaging blue and clear stripes over black
  // gives about half of 255; reading single texels would give 0 or 255.
  EXPECT_NEAR(colorAt({100, 100}).b, 128, 2);
}

TEST_F(Drawing, MissingAndDamagedPicturesAreFaultsThatEndNothing) {
  provide("damaged.png", "not a picture");
  // One name has no file, one asks for a frame where there is only a file, and one has a file that
  // cannot be decoded. The sprite is still made, with an empty size.
  for (const char* name : {"absent.png", "#blue.png", "damaged.png"}) {
    const ExpectedFault fault(name);
    EXPECT_EQ(scene->add<Sprite>(name)->size(), Size{});
  }
  look();
}

TEST_F(Drawing, PixelsAreLoadedWhenDrawnAndFreedByAPurge) {
  provide("large.png", halves(1000, 700));
  // Draws once first, so that textures needed in any case are part of the baseline.
  look();
  const auto bytesAtRest = G_Display->stats().textureBytes;
  // Centred at x = -600, the picture of 1,000 ends at -100, outside the window, and drawing it
  // loads nothing.
  const auto sprite = place<Sprite>({-600, 0}, "large.png");
  look();
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest);

  sprite->setX(0);
  look();
  G_Pictures->purgeUnused();
  // A purge spares what is still shown: 2,800,000 bytes, four to a pixel, stay on top of the
  // baseline.
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest + 1000 * 700 * 4);

  sprite->removeFromParent();
  advance(FRAME_TIME);
  G_Pictures->purgeUnused();
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest);
}

TEST_F(Drawing, APurgeAskedForAsAScreenGoesFreesItsPicturesBeforeTheNextAreLoaded) {
  provide("old.png", halves(1000, 700));
  provide("new.png", halves(500, 1000));
  look();
  const auto bytesAtRest = G_Display->stats().textureBytes;
  const auto old = place<Sprite>({0, 0}, "old.png");
  const auto small = place<Sprite>({0, 0}, "blue.png");
  look();

  old->removeFromParent();
  small->removeFromParent();
  place<Sprite>({0, 0}, "new.png");
  G_Pictures->purgeBeforeDrawing();
  // The purge before drawing is only asked for, and this immediate one finds the removed sprites
  // still held, so the old picture keeps its bytes for now.
  G_Pictures->purgeUnused();
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest + 1000 * 700 * 4)
      << "the removed sprite is freed only at the end of the frame";
  advance(FRAME_TIME);
  look();
  // Had the old picture outlived the loading of the new one, both would be counted here.
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest + 500 * 1000 * 4);

  const auto texturesMade = G_Display->stats().texturesMade;
  place<Sprite>({0, 0}, "blue.png");
  look();
  EXPECT_EQ(G_Display->stats().texturesMade, texturesMade) << "a small picture keeps its room";
}

TEST_F(Drawing, ASheetOfButtonsSharesTheAtlasButLeavesItWithItsScreen) {
  provide("sheet.png", halves(700, 660));
  look();
  const auto bytesAtRest = G_Display->stats().textureBytes;
  // The sheet covers x from 150 to 850 and y from 70 to 730, so the two points read below lie near
  // opposite corners of it.
  const auto sheet = place<Sprite>({500, 400}, "sheet.png");
  look();
  EXPECT_EQ(G_Display->stats().textureBytes, bytesAtRest) << "no page of its own";
  EXPECT_EQ(colorAt({200, 100}), RED);
  EXPECT_EQ(colorAt({800, 700}), GREEN);

  sheet->removeFromParent();
  G_Pictures->purgeBeforeDrawing();
  advance(FRAME_TIME);
  look();
  const auto texturesMade = G_Display->stats().texturesMade;
  place<Sprite>({500, 400}, "sheet.png");
  look();
  EXPECT_EQ(G_Display->stats().texturesMade, texturesMade + 1)
      << "unlike a small picture, it gave its room back with its screen";
}

TEST_F(Drawing, PicturesThatNothingShowsGoBeforeALargeOneWhenTexturesTakeMuch) {
  constexpr std::int64_t PAGE = 1600 * 1200 * 4;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
    provide(name, halves(1600, 1200));
  }
  look();
  std::vector<Handle<Sprite>> shown;
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    shown.push_back(place<Sprite>({0, 0}, name));
  }
  look();
  const auto bytesShown = G_Display->stats().textureBytes;
  shown[0]->removeFromParent();
  shown[1]->removeFromParent();
  advance(FRAME_TIME);
  look();
  EXPECT_EQ(G_Display->stats().textureBytes, bytesShown) << "below the budget, they stay";

  place<Sprite>({0, 0}, "d.png");
  look();
  // Two unshown pages go and one comes, so the total falls by one page.
  EXPECT_EQ(G_Display->stats().textureBytes, bytesShown - PAGE);
  // The peak is no higher than before, which proves that the old pages were freed before the new
  // one was made; the other order would have raised it.
  EXPECT_EQ(G_Display->stats().mostTextureBytes, bytesShown) << "the unshown went first";
}

TEST_F(Drawing, LabelsAndSmallPicturesGoOutInOneCall) {
  // Thirty rounds of three nodes that differ in kind and blending, with a different text in each
  // label, must still share one call.
  for (float x = 0; x < 1500; x += 50) {
    place<Sprite>({x, 100}, "blue.png")->setBlend(Blend::Additive);
    place<Label>({x, 200}, "金币" + std::to_string(x));
    place<ColorLayer>({x, 300}, RED, OPAQUE, SQUARE);
  }
  look();
  EXPECT_EQ(G_Display->stats().drawCalls, 1);
}

TEST_F(Drawing, APictureReadUnfilteredOverManyPixelsGoesOutApartFromAStretchedOne) {
  provide("large.png", Bitmap(300, 240, Pixel::of(BLUE, OPAQUE)));
  struct Case {
    const char* what;
    const char* picture;  ///< that lies pixel on pixel, on the stretched one's page
    float scale;
    int drawCalls;
    int unfilteredCalls;
  };
  const Case cases[] = {
      {"large", "large.png", 1, 2, 1},
      {"the size of a label, which joins the call", "blue.png", 1, 1, 0},
      {"small enough to join the call", "blue.png", 0.5F, 1, 0},
  };
  for (const Case& test : cases) {
    const auto stretched = place<Sprite>({300, 300}, "halves.png");
    // The stretch makes this sprite need filtering, so an unfiltered neighbour cannot share its
    // call.
    stretched->setScale({1.5F, 1});
    const auto exact = place<Sprite>({700, 300}, test.picture);
    exact->setScale(test.scale);
    G_Display->forgetPicture();  // both are drawn, whatever the case before left
    look();
    EXPECT_EQ(G_Display->stats().drawCalls, test.drawCalls) << test.what;
    EXPECT_EQ(G_Display->stats().unfilteredCalls, test.unfilteredCalls) << test.what;
    stretched->removeFromParent();
    exact->removeFromParent();
  }
}

TEST_F(Drawing, AFillOverManyPixelsReadsNoPageAndColoursAsASmallOneThatDoes) {
  // Over a picture, where a translucent colour blends and its rounding shows.
  place<Sprite>({0, 0}, "halves.png")->setScale(100);
  const Color tint = Color::hex(0x5A2C91);
  for (const int opacity : {77, 200, OPAQUE}) {
    // Both fills lie right of the backdrop's seam at x = 0 and thus over the same green. The large
    // one covers 160,000 pixels and goes out as the one plain call; the small one covers 10,000.
    const auto large = place<ColorLayer>({100, 100}, tint, opacity, Size{400, 400});
    const auto small = place<ColorLayer>({600, 100}, tint, opacity, SQUARE);
    look();
    EXPECT_EQ(G_Display->stats().plainCalls, 1) << opacity;
    EXPECT_EQ(colorAt({300, 150}), colorAt({650, 150})) << opacity;
    // The point at y = 50 lies below the fill, so this shows that the fill was drawn at all.
    EXPECT_NE(colorAt({300, 150}), colorAt({300, 50})) << opacity;
    large->removeFromParent();
    small->removeFromParent();
  }
}

TEST_F(Drawing, FilteringIsLeftOutOnlyWhereItWouldChangeNothing) {
  struct Case {
    const char* what;
    Vec2 position;
    std::function<void(Sprite&)> set;
    int unfilteredCalls;
  };
  const std::vector<Case> cases{
      {"pixel on pixel", {100, 100}, [](Sprite&) {}, 1},
      {"mirrored", {100, 100}, [](Sprite& sprite) { sprite.setFlippedX(true); }, 1},
      {"half a pixel off", {100.5F, 100}, [](Sprite&) {}, 0},
      {"stretched",
       {100, 100},
       [](Sprite& sprite) {
         sprite.setScale({1.5F, 1});
       },
       0},
      {"turned", {100, 100}, [](Sprite& sprite) { sprite.setRotation(30); }, 0},
  };
  // Each case draws its sprite alone, as one left behind would add to the next count.
  for (const Case& test : cases) {
    const auto sprite = place<Sprite>(test.position, "halves.png");
    test.set(*sprite);
    look();
    EXPECT_EQ(G_Display->stats().unfilteredCalls, test.unfilteredCalls) << test.what;
    sprite->removeFromParent();
  }
  const auto fill = place<ColorLayer>({100.5F, 100}, RED, OPAQUE, SQUARE);
  fill->setRotation(30);
  look();
  EXPECT_EQ(G_Display->stats().unfilteredCalls, 1) << "a fill has one colour however it lies";
  fill->removeFromParent();

  // Filtered, a picture half a pixel off blends its texels; unfiltered, it would not.
  place<Sprite>({100.5F, 100}, "halves.png");
  look();
  // The seam runs through the centre of this pixel, so filtering mixes red and green.
  const Color between = colorAt({100.5F, 100});
  EXPECT_NE(between, RED);
  EXPECT_NE(between, GREEN);
}

TEST_F(Drawing, ADigitLabelSetsTheCharactersOfItsFont) {
  provide("digits.fnt", R"({"texture":"halves.png","spacing":-2,
                            "frames":{"1":[0,0,20,20],"万":[20,0,20,20]}})");
  // The font has no frame for the question mark, which is left out along with its spacing: 20 - 2
  // + 20 = 38.
  const auto label = place<DigitLabel>({100, 100}, "digits.fnt", "1?万");
  look();
  EXPECT_EQ(label->size(), (Size{38, 20}));
  EXPECT_EQ(colorAt({90, 100}), RED);
  EXPECT_EQ(colorAt({110, 100}), GREEN);
  label->setText("");
  EXPECT_EQ(label->size(), Size{});
}

TEST_F(Drawing, AFrameAnimationStaysOnItsLastPicture) {
  const auto sprite = scene->add<Sprite>();
  sprite->runAction(act::animate({"blue.png", "halves.png"}, 0.5));
  // Each picture lasts 0.5 seconds: at 0.4 the first still shows, and at 1.4 the whole run of 1
  // second is over.
  advance(0.4);
  EXPECT_EQ(sprite->picture(), "blue.png");
  advance(1);
  EXPECT_EQ(sprite->picture(), "halves.png");
}

TEST_F(Drawing, ParticlesTrailBehindTheirEmitterAndThenRest) {
  provide("smoke.plist", R"({"texture":"blue.png","rate":30,"duration":0.5,"life":[2,2],
                             "startSize":20,"endSize":20})");
  const auto emitter = place<ParticleEmitter>({100, 100}, "smoke.plist");
  advance(0.25);
  // Moved halfway through the 0.5 seconds of emission, so about half of the 15 particles start at
  // each place. Those born before the move must stay behind.
  emitter->setPosition({300, 100});
  advance(0.5);
  look();
  EXPECT_NEAR(emitter->particleCount(), 15, 1);
  EXPECT_GT(colorAt({100, 100}).b, 200);
  EXPECT_GT(colorAt({300, 100}).b, 200);

  // The last particle is born by 0.5 seconds and lives for 2, so at 2.75 none is left.
  advance(2);
  EXPECT_EQ(emitter->particleCount(), 0U);
  EXPECT_FALSE(G_Director->idleFrames());
}

TEST_F(Drawing, SettersThatChangeNothingAskForNoFrame) {
  const auto sprite = scene->add<Sprite>("blue.png");
  const auto label = scene->add<Label>("斗地主");
  // Drawing settles the request that making the nodes raised; without it the check for no request
  // would fail.
  look();
  sprite->setPicture("blue.png");
  label->setText("斗地主");
  label->setTextColor(WHITE);
  EXPECT_FALSE(G_Director->takeDrawRequest());
  label->setText("金币赛");
  EXPECT_TRUE(G_Director->takeDrawRequest());
}

}  // namespace
}  // namespace vorla::test
