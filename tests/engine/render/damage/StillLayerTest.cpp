/*
 * Drives a StillLayer with made-up frames and checks what it asks its painter to draw and where
 * drawing a part of the window may start. Frames turns quads into a DrawList, finds what changed
 * since the frame before and hands both to the layer; Painted notes the calls that come back. The
 * tests tell three outcomes apart: a layer painted whole, shapes added on top of it, and parts of
 * it repainted. The first frame only resets the layer, so a test needs a second one before
 * anything can be held.
 */
#include <gmock/gmock.h>

#include "engine/render/damage/StillLayer.h"

namespace vorla::test {
namespace {

constexpr PixelRect WINDOW{0, 0, 1000, 600};
const Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// What the layer asked to be drawn.
struct Painted : LayerPainter {
  std::vector<std::size_t> layers;  ///< the shapes of each layer drawn anew
  // Ranges of shape indices drawn onto the layer, the end not included.
  std::vector<std::pair<std::size_t, std::size_t>> added;
  std::vector<std::vector<PixelRect>> repainted;

  void paintLayer(const DrawList& shapes) override { layers.push_back(shapes.shapes().size()); }
  void paintOnLayer(const DrawList& /*list*/, std::size_t first, std::size_t end) override {
    added.emplace_back(first, end);
  }
  void repaintLayer(const DrawList& /*shapes*/, const Region& parts) override {
    repainted.push_back(parts.rects());
  }
};

/// A picture's quad over `rect`, opaque throughout or clear at its edges, as the canvas lays one.
struct Piece {
  PixelRect rect;
  std::uint64_t texture;
  bool opaque = false;
};

/// Frames of shapes, followed by the layer as the canvas follows them.
class Frames {
public:
  void draw(std::initializer_list<Piece> quads) { draw(std::vector<Piece>(quads)); }

  void draw(const std::vector<Piece>& quads) {
    _frame.clear();
    for (const Piece& quad : quads) {
      add(quad);
    }
    Region drawn(WINDOW);
    // The first frame has nothing to be compared with: it counts as changed throughout and
    // follow() is not called, so `painted` stays empty.
    if (_first) {
      drawn.addWhole();
      layer.reset();
      _first = false;
    } else {
      addChanges(_last, _frame, drawn);
      if (!drawn.empty()) layer.follow(_frame, _last, drawn, painted);
    }
    _drawn = drawn;
    // After the swap `_last` is the frame just drawn, which startOf() reads, and `_frame` is the
    // older list, cleared and refilled by the next draw.
    std::swap(_frame, _last);
  }

  /// Where the latest frame's `part` started.
  PartStart startOf(const PixelRect& part) const { return layer.startOf(_last, part); }
  const Region& drawn() const { return _drawn; }

  StillLayer layer;
  Painted painted;

private:
  void add(const Piece& quad) {
    const auto x = static_cast<float>(quad.rect.x);
    const auto y = static_cast<float>(quad.rect.y);
    const auto right = x + static_cast<float>(quad.rect.width);
    const auto bottom = y + static_cast<float>(quad.rect.height);
    const Pixel white = Pixel::of(WHITE, OPAQUE);
    // The texture's second coordinate is 0 at the bottom edge and 1 at the top, against the
    // direction of y.
    const auto corners =
        Quad::laidOut({{x, bottom}, white, {0, 0}}, {{right, bottom}, white, {1, 0}},
                      {{right, y}, white, {1, 1}}, {{x, y}, white, {0, 1}});
    _frame.vertices().insert(_frame.vertices().end(), corners.begin(), corners.end());
    // An opaque quad names its whole texture as the opaque part; any other passes an empty
    // rectangle.
    _frame.closeShape(nullptr, quad.texture, quad.opaque, WHOLE_TEXTURE,
                      quad.opaque ? WHOLE_TEXTURE : Rect{}, WINDOW, WINDOW);
  }

  DrawList _frame;
  DrawList _last;
  Region _drawn;
  bool _first = true;
};

constexpr Piece BACKDROP{WINDOW, 1, true};
constexpr Piece BUTTON{{100, 100, 200, 80}, 2};
constexpr Piece DIMMING{WINDOW, 3};

Piece boxAt(int x) {
  return {{x, 100, 600, 400}, 4};
}

TEST(StillLayer, HoldsWhatLiesUnderABoxThatMovesAndKeepsItWhileTheFramesBeginWithIt) {
  Frames frames;
  frames.draw({BACKDROP, BUTTON, DIMMING, boxAt(100)});
  // Only the box differs between the two frames, so shapes 0 to 2 beneath it go into the layer and
  // drawing starts at shape 3, the box itself.
  frames.draw({BACKDROP, BUTTON, DIMMING, boxAt(120)});
  EXPECT_THAT(frames.painted.layers, testing::ElementsAre(3)) << "up to the dimming";
  const PartStart start = frames.startOf(frames.drawn().rects().front());
  EXPECT_EQ(start.under, PartStart::Under::Layer);
  EXPECT_EQ(start.first, 3U);

  for (int x = 140; x < 300; x += 20) {
    frames.draw({BACKDROP, BUTTON, DIMMING, boxAt(x)});
  }
  EXPECT_EQ(frames.layer.passes(), 1) << "the lobby is not drawn again";

  // A different texture at shape 0 means that the frame no longer begins with what the layer
  // holds, and this over the whole window.
  constexpr Piece ANOTHER_BACKDROP{WINDOW, 12, true};
  frames.draw({ANOTHER_BACKDROP, BUTTON, DIMMING, boxAt(300)});
  EXPECT_EQ(frames.startOf(frames.drawn().rects().front()).under, PartStart::Under::Nothing)
      << "a layer that no longer begins the frame is not copied";
}

TEST(StillLayer, IsMadeOfTheStillShapesUnderAStripDrawnAnewFrameAfterFrame) {
  constexpr Piece STRIP{{0, 0, 1000, 40}, 5};
  Frames frames;
  const auto text = [](int x) { return Piece{{x, 5, 100, 30}, 6}; };
  frames.draw({BACKDROP, STRIP, text(900)});
  int frame = 0;
  for (; frame < 400 && frames.painted.layers.empty(); ++frame) {
    // The text goes left by 5 pixels a frame, from 895 to 0 in 180 frames, and then starts again
    // at 895. It is the one shape that moves, so the layer ends before it.
    frames.draw({BACKDROP, STRIP, text(895 - frame % 180 * 5)});
  }
  ASSERT_THAT(frames.painted.layers, testing::ElementsAre(2)) << "the backdrop and the strip";
  EXPECT_GT(frame, 10) << "only once it has paid";
  // `frame` runs on from the first loop, so the text continues its path without a jump.
  for (int more = 0; more < 100; ++more, ++frame) {
    frames.draw({BACKDROP, STRIP, text(895 - frame % 180 * 5)});
    ASSERT_EQ(frames.startOf(frames.drawn().rects().front()).under, PartStart::Under::Layer);
  }
  EXPECT_EQ(frames.layer.passes(), 1);
}

TEST(StillLayer, IsDrawnAnewOnlyWhereSomethingChangedBeneathItsTop) {
  const auto number = [](std::uint64_t texture) { return Piece{{700, 50, 60, 30}, texture}; };
  constexpr Piece PILE{{100, 300, 200, 200}, 7, true};
  Frames frames;
  frames.draw({BACKDROP, number(8), PILE, DIMMING, boxAt(100)});
  frames.draw({BACKDROP, number(8), PILE, DIMMING, boxAt(120)});
  ASSERT_THAT(frames.painted.layers, testing::ElementsAre(4));

  // The box stays at 120 and only the number's texture changes, so the one changed part is the
  // number's own rectangle, beneath the top of the layer.
  frames.draw({BACKDROP, number(9), PILE, DIMMING, boxAt(120)});
  EXPECT_THAT(frames.painted.layers, testing::ElementsAre(4)) << "not made again";
  ASSERT_EQ(frames.painted.repainted.size(), 1U);
  EXPECT_THAT(frames.painted.repainted.front(), testing::ElementsAre(PixelRect{700, 50, 60, 30}));
  EXPECT_EQ(frames.startOf(PixelRect{700, 50, 60, 30}).under, PartStart::Under::Layer);
}

TEST(StillLayer, TakesInShapesThatComeToRestOnItTogetherOnceTheyHavePaidForAPass) {
  Frames frames;
  std::vector<Piece> resting;
  const auto draw = [&](int boxX) {
    // Chips at rest come after the dimming and before the box, so they directly follow the two
    // shapes that the layer holds, and the box, moving in every frame, stays last.
    std::vector<Piece> quads{BACKDROP, DIMMING};
    quads.insert(quads.end(), resting.begin(), resting.end());
    quads.push_back(boxAt(boxX));
    frames.draw(quads);
  };
  draw(100);
  draw(101);
  ASSERT_THAT(frames.painted.layers, testing::ElementsAre(2));
  for (int chip = 0; chip < 12 && frames.painted.added.empty(); ++chip) {
    resting.push_back({{150 + chip * 40, 200, 36, 36}, 20});
    draw(102 + chip);
  }
  ASSERT_EQ(frames.painted.added.size(), 1U);
  EXPECT_EQ(frames.painted.added.front().first, 2U) << "over what the layer held";
  // An end above 4 means that at least shapes 2, 3 and 4, three chips, went into the one pass.
  EXPECT_GT(frames.painted.added.front().second, 4U) << "several chips at once, not one a frame";
  EXPECT_EQ(frames.startOf(frames.drawn().rects().front()).first,
            frames.painted.added.front().second);
}

TEST(StillLayer, PaidForUnderChipsThatFlyInItTakesInThoseThatLandAndDrawsOutOnlyOneThatGoes) {
  Frames frames;
  std::vector<Piece> resting;
  for (int chip = 0; chip < 40; ++chip) {
    // Ten to a row at steps of 30 pixels and 36 wide, so neighbours overlap by 6.
    resting.push_back({{100 + chip % 10 * 30, 200 + chip / 10 * 30, 36, 36}, 20});
  }
  int frame = 0;
  const auto draw = [&] {
    std::vector<Piece> quads{BACKDROP};
    quads.insert(quads.end(), resting.begin(), resting.end());
    // The flying picture comes last and steps right by 10 pixels a frame, starting over after 30
    // frames.
    quads.push_back({{100 + frame % 30 * 10, 180, 100, 100}, 21});
    frames.draw(quads);
    ++frame;
  };
  while (frame < 200 && frames.painted.layers.empty()) {
    draw();
  }
  ASSERT_THAT(frames.painted.layers, testing::ElementsAre(41)) << "the backdrop and the chips";

  for (int chip = 0; chip < 60 && frames.painted.added.empty(); ++chip) {
    // At the end of `resting`, a landed chip lies over those that the layer holds and under the
    // flying picture.
    resting.push_back({{110 + chip * 7 % 280, 190 + chip % 3 * 20, 36, 36}, 20});
    draw();
  }
  EXPECT_EQ(frames.painted.added.size(), 1U) << "the chips that landed are drawn onto it";

  // Copied before the erase, which moves the later chips down into its place. Their indices in the
  // frame drop by one as well, and still the layer has to be repainted in parts and not made anew.
  const PixelRect gone = resting[5].rect;
  resting.erase(resting.begin() + 5);
  draw();
  ASSERT_FALSE(frames.painted.repainted.empty());
  EXPECT_THAT(frames.painted.repainted.back(), testing::Contains(gone));
  EXPECT_EQ(frames.painted.layers.size(), 1U) << "never made again";
  EXPECT_EQ(frames.startOf(gone).under, PartStart::Under::Layer);
}

}  // namespace
}  // namespace vorla::test
