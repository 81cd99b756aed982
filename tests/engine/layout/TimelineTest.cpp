/*
 * Steps a 120-frame layout through its timeline and compares the sprite with the values at exact
 * frames. `SetUp()` builds the layout, `timeline()` finds its timeline, and `pass()` moves time on
 * by whole frames. Nothing moves until a test starts playback.
 */
#include "engine/layout/Timeline.h"
#include "engine/render/nodes/Sprite.h"
#include "support/engine/LayoutTest.h"

namespace vorla::test {
namespace {

class TimelineTest : public LayoutTest {
protected:
  void SetUp() override {
    layout = load(R"(<layout length="120">
      <clip name="fade" from="100" to="110"/>
      <sprite name="s" image="a.png" at="5 0">
        <animate offset="0: 0 0, 10: 100 0, 100: 100 0" image="0: a.png, 10: b.png"/>
        <animate delay="100" opacity="0: 200, 10: 0 in"/>
      </sprite>
    </layout>)");
    sprite = layout->find<Sprite>("s");
  }

  static void pass(int frames) { advance(frames * FRAME_TIME); }
  Timeline& timeline() const { return *timelineOf(*layout); }

  Handle<Node> layout;
  Handle<Sprite> sprite;
};

TEST_F(TimelineTest, PlaysOnceAndStaysToPlayAgain) {
  int ends = 0;
  timeline().onEnd([&ends] { ++ends; });
  pass(5);
  EXPECT_EQ(sprite->position().x, 5);

  timeline().play();
  pass(5);
  // Halfway to frame 10 the offset is 50, added to the place at 5.
  EXPECT_EQ(sprite->position().x, 55);
  EXPECT_EQ(sprite->picture(), "a.png");
  pass(114);
  EXPECT_EQ(sprite->picture(), "b.png");
  EXPECT_EQ(ends, 0);
  pass(30);
  EXPECT_EQ(ends, 1);

  timeline().play();
  // Playing again applies frame 0 at once, without waiting for a frame.
  EXPECT_EQ(sprite->position().x, 5);
  EXPECT_EQ(sprite->opacity(), 200);
}

TEST_F(TimelineTest, LoopsAClipAndPauses) {
  timeline().playClip("fade", true);
  pass(25);
  timeline().pause();
  pass(3);
  // The clip lasts 10 frames, so 25 frames end 5 into its third round.
  EXPECT_EQ(timeline().frame(), 105);
  // The "in" easing squares the progress: 200 * (1 - 0.5 * 0.5) = 150.
  EXPECT_EQ(sprite->opacity(), 150);
}

TEST_F(TimelineTest, RestsWhileNothingThatShowsMoves) {
  timeline().play(true);
  pass(5);
  EXPECT_EQ(G_Director->idleFrames(), 0);
  pass(5);
  // Nothing changes between frames 10 and 100, so frames 11 to 99 can be skipped.
  EXPECT_EQ(G_Director->idleFrames(), 89);

  sprite->setOpacity(50);
  pass(10);
  // A track at rest does not write its value again.
  EXPECT_EQ(sprite->opacity(), 50);

  timeline().play(true);
  sprite->setVisible(false);
  // With the sprite hidden, only the loop's end at frame 120 matters.
  EXPECT_EQ(G_Director->idleFrames(), 119);
}

TEST_F(TimelineTest, OutlivesItsNodesAndMayRemoveItsLayout) {
  timeline().onEnd([this] { layout->removeFromParent(); });
  timeline().playFrom(100);
  sprite->removeFromParent();
  pass(21);
  EXPECT_FALSE(layout);
}

TEST_F(TimelineTest, AnAmbientLoopNeedsNoTimeline) {
  const auto spinner = load(R"(<layout><animate loop="60" rotation="0: 0, 60: 360"/></layout>)");
  pass(75);
  // 75 frames are one turn and 15 frames, a quarter of the next.
  EXPECT_EQ(spinner->rotation(), 90);
  EXPECT_EQ(timelineOf(*spinner), nullptr);
}

}  // namespace
}  // namespace vorla::test
