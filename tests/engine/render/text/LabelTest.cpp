#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Display.h"
#include "engine/render/text/Label.h"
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

}  // namespace
}  // namespace vorla::test
