#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Display.h"
#include "engine/render/text/Label.h"
#include "engine/render/text/TextPainter.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

using Labels = DrawingTest;

std::string linesOf(const TextLayout& layout) {
  std::string joined;
  for (const TextLayout::Line& line : layout.lines) {
    joined += encodeUtf8(line.characters) + "|";
  }
  return joined;
}

bool samePixels(const Bitmap& first, const Bitmap& second) {
  return first.size() == second.size() &&
         std::memcmp(first.data(), second.data(),
                     static_cast<std::size_t>(first.pitch()) * first.height()) == 0;
}

TEST_F(Labels, TextIsBrokenShrunkOrCutToItsRoom) {
  struct Case {
    const char* text;
    Overflow overflow;
    Size room;
    const char* lines;
    float fontSize = 10;
  };
  const Case cases[] = {
      {"", Overflow::Wrap, {30, 0}, "|"},
      {"一\r\n\n二", Overflow::Wrap, {}, "一||二|"},
      {"一二三四五", Overflow::Wrap, {30, 0}, "一二三|四五|"},
      {"一二三，四", Overflow::Wrap, {30, 0}, "一二|三，四|"},
      {"一二（三）", Overflow::Wrap, {30, 0}, "一二|（三）|"},
      {"一二12345 678", Overflow::Wrap, {32, 0}, "一二|12345|678|"},
      {"1234567", Overflow::Wrap, {30, 0}, "12345|67|"},
      {"一二", Overflow::Wrap, {1, 0}, "一|二|"},
      {"一\xFF二", Overflow::Wrap, {}, "一\uFFFD二|"},
      {"一二三", Overflow::Ellipsis, {30, 0}, "一二三|"},
      {"一二三四", Overflow::Ellipsis, {30, 0}, "一二…|"},
      {"一二三四五六七", Overflow::Ellipsis, {30, 26}, "一二三|四五…|"},
      {"一二三四", Overflow::Shrink, {30, 0}, "一二三四|", 7},
      {"一二三四五六", Overflow::Shrink, {30, 0}, "一二三四…|", 6},
  };
  for (const Case& each : cases) {
    const TextLayout layout =
        layOutText(each.text, {.size = 10, .overflow = each.overflow}, each.room);
    EXPECT_EQ(linesOf(layout), each.lines);
    EXPECT_EQ(layout.fontSize, each.fontSize) << each.text;
  }
}

TEST_F(Labels, TheSizeIsKnownWithoutDrawing) {
  const auto label = create<Label>("斗地主", TextStyle{.size = 40, .lineHeight = 1.5F});
  EXPECT_EQ(label->size(), (Size{120, 60}));
  label->setMaxWidth(100);
  EXPECT_EQ(label->size(), (Size{80, 120}));
  label->setBox({200, 0});
  EXPECT_EQ(label->size(), (Size{200, 60}));
  EXPECT_EQ(G_Display->stats().texturesMade, 0);
}

TEST_F(Labels, LettersAreAlignedOutlinedAndShadedFromTopToBottom) {
  const auto label = place<Label>({500, 500}, "■",
                                  TextStyle{.size = 100,
                                            .gradient = {RED, GREEN},
                                            .outline = 8,
                                            .outlineColor = BLUE,
                                            .align = Align::Right});
  label->setBox({300, 200});
  look();
  EXPECT_GT(colorAt({600, 530}).r, 180);
  EXPECT_GT(colorAt({600, 470}).g, 180);
  for (const Vec2 offset : {Vec2{-44, 0}, {44, 0}, {0, -44}, {0, 44}}) {
    EXPECT_EQ(colorAt(Vec2{600, 500} + offset), BLUE);
  }
  EXPECT_EQ(colorAt({500, 500}), BLACK);
}

TEST_F(Labels, AScaleAnimationRasterisesOnlyOnceItHasSettled) {
  const auto label = place<Label>({500, 500}, "春天");
  look();
  const auto madeBefore = G_Display->stats().texturesMade;
  label->runAction(act::scaleTo(0.1, 3));
  int framesDrawn = 0;
  for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
    G_Director->step();
    if (!G_Director->takeDrawRequest()) continue;
    G_Display->draw();
    ++framesDrawn;
  }
  EXPECT_EQ(G_Display->stats().texturesMade, madeBefore + 1);
  EXPECT_EQ(framesDrawn, framesIn(0.1) + 1);
}

/// Painted on the other threads while this one lays texts out with the same fonts, or by this one
/// where it comes first; some are let go unpainted, or while being painted.
TEST_F(Labels, TextPaintedAheadHasThePixelsOfTextPaintedAtOnce) {
  const std::vector<std::pair<std::string, TextStyle>> texts{
      {"斗地主 12:30", {.size = 40}},
      {"春天来了，一二三四五六七八九十", {.size = 30, .gradient = {RED, GREEN}}},
      {"胜利", {.size = 90, .face = Face::Title, .outline = 4, .outlineColor = BLUE}},
  };
  constexpr int ROUNDS = 12;
  struct Ahead {
    std::unique_ptr<TextPaintedAhead> painting;
    Bitmap expected;
  };
  std::vector<Ahead> all;
  for (int round = 0; round < ROUNDS; ++round) {
    for (const auto& [text, style] : texts) {
      const float scale = round % 2 == 0 ? 1 : 0.5F;
      const TextLayout layout = layOutText(text + std::to_string(round), style, {300, 0});
      all.push_back({std::make_unique<TextPaintedAhead>(layout, style, scale),
                     paintText(layout, style, scale)});
    }
  }
  for (std::size_t index = 0; index < all.size(); ++index) {
    if (index % 5 == 4) continue;
    EXPECT_TRUE(samePixels(all[index].painting->take().pixels, all[index].expected)) << index;
  }
}

/// A label painted ahead draws as one painted as it is drawn, whatever changed in between.
TEST_F(Labels, ALabelPaintedAheadShowsWhatItWouldHaveShown) {
  const std::vector<std::pair<const char*, std::function<void(Label&)>>> changes{
      {"nothing", [](Label&) {}},
      {"its text", [](Label& label) { label.setText("夏天到了"); }},
      {"its style", [](Label& label) { label.setTextColor(RED); }},
      {"its scale", [](Label& label) { label.setScale(2.5F); }},
  };
  for (const auto& [change, make] : changes) {
    const auto painted = [&](bool ahead) {
      const auto label = place<Label>({900, 500}, "春天来了", TextStyle{.size = 48});
      if (ahead) label->paintAhead();
      make(*label);
      look();
      label->removeFromParent();
      return screen;
    };
    const Bitmap asDrawn = painted(false);
    EXPECT_TRUE(samePixels(painted(true), asDrawn)) << "after a change of " << change;
  }
}

/// A label drawn at a scale that moves is painted anew once the scale holds, as in a pulse. The
/// step before the frame that paints it has it painted on the other threads.
TEST_F(Labels, ALabelWhoseScaleComesToRestIsPaintedAheadAtIt) {
  const auto label = place<Label>({900, 500}, "胜利", TextStyle{.size = 48});
  look();
  label->setScale(1.5F);
  G_Display->draw();
  advance(FRAME_TIME);
  EXPECT_NEAR(label->scaleAhead().value_or(0), 1.5F * G_Director->pixelsPerUnit(), 1e-3);
  G_Display->draw();
  EXPECT_FALSE(label->scaleAhead());

  // Still moving, it is not.
  label->setScale(1.2F);
  G_Display->draw();
  label->setScale(1.1F);
  advance(FRAME_TIME);
  EXPECT_FALSE(label->scaleAhead());
}

/// With a window, texts are painted on the other threads at the end of the step that lays them out.
class LabelsInAWindow : public DrawingTest {
protected:
  Window window{{.size = {480, 360}}};
};

/// One that is laid out while it cannot be seen, as a title that waits to fade in, is painted on
/// them once it can, at the scale at which it then first shows, which its animation may have moved
/// far from the window's.
TEST_F(LabelsInAWindow, ALabelThatFadesInIsPaintedAheadAtTheScaleAtWhichItFirstShows) {
  const auto title = place<Label>({240, 180}, "胜利", TextStyle{.size = 48});
  title->setOpacity(0);
  title->setScale(3);
  for (int frame = 0; frame < 3; ++frame) {
    G_Director->step();
    G_Display->draw();
  }
  EXPECT_FALSE(title->scaleAhead()) << "not painted while it cannot be seen";

  title->setOpacity(OPAQUE);
  title->setScale(2.5F);
  G_Director->step();
  EXPECT_NEAR(title->scaleAhead().value_or(0), 2.5F * G_Director->pixelsPerUnit(), 1e-3);
  const auto madeBefore = G_Display->stats().texturesMade;
  G_Display->draw();
  EXPECT_FALSE(title->scaleAhead()) << "taken by its first draw";
  EXPECT_EQ(G_Display->stats().texturesMade, madeBefore + 1);
}

/// One that begins to fade in at the step after it was laid out, as the rows of a result box that
/// fades in as it is built, takes what was painted after that step: it was not drawn in between.
TEST_F(LabelsInAWindow, ALabelThatFadesInAtTheNextStepTakesWhatWasPaintedAheadOfIt) {
  G_Display->draw();
  const auto row = place<Label>({240, 180}, "机器人乙", TextStyle{.size = 48});
  row->setOpacity(0);
  G_Director->step();
  const auto paintedAt = row->scaleAhead();
  ASSERT_TRUE(paintedAt);
  G_Display->draw();

  row->setOpacity(OPAQUE / 12);
  G_Director->step();
  EXPECT_EQ(row->scaleAhead(), paintedAt) << "kept for its first draw";
  const auto madeBefore = G_Display->stats().texturesMade;
  G_Display->draw();
  EXPECT_FALSE(row->scaleAhead()) << "taken by its first draw";
  EXPECT_EQ(G_Display->stats().texturesMade, madeBefore + 1);
}

/// Finding which of a text's pixels are clear reads all of them, so whoever paints it does that
/// too, which is mostly one of the other threads.
TEST_F(LabelsInAWindow, ATextPaintedAheadComesMeasured) {
  G_Display->draw();
  const DrawStats before = G_Display->stats();
  place<Label>({900, 500}, "春天来了", TextStyle{.size = 48});
  G_Director->step();
  G_Display->draw();
  EXPECT_EQ(G_Display->stats().texturesMade, before.texturesMade + 1);
  EXPECT_EQ(G_Display->stats().texturesMeasured, before.texturesMeasured);
}

}  // namespace
}  // namespace vorla::test
