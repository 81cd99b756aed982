/*
 * Checks that drawing kept from earlier frames saves visits to still nodes and yet shows what a
 * full walk of the tree shows. A square moves in every frame, so that there is always something to
 * draw, while the nodes under test lie still for a few frames until they are kept. The tests then
 * read the number of nodes visited, change the tree, and compare the screen with drawnWhole(). As
 * that drops what was kept, several still frames must follow before visits are counted again.
 */
#include <functional>

#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "support/engine/DrawingTest.h"

namespace vorla::test {
namespace {

constexpr Size SQUARE{100, 100};

/// A group that lies still long enough for what it draws to be kept, beside a square that moves
/// every frame so that every frame is drawn.
class KeptDrawing : public DrawingTest {
protected:
  KeptDrawing() {
    setUpSquareAndHalvesOverABackdrop();
    mover = place<ColorLayer>({100, 900}, GREEN, OPAQUE, SQUARE);
  }

  /// A frame in which only the mover changes.
  void lookWithTheMoverOn() {
    // A step of 3 is enough to make the frame differ from the last.
    mover->setPosition(mover->position() + Vec2{3, 0});
    look();
  }

  std::int64_t visited() const { return G_Display->stats().nodesVisited; }

  /// What a walk of the whole tree draws now, with nothing kept.
  Bitmap drawnWhole() {
    G_Display->forgetScreen();
    G_Display->forgetPicture();
    return G_Display->capture();
  }

  Handle<ColorLayer> mover;
};

TEST_F(KeptDrawing, AChangeAnywhereInAKeptSubtreeDrawsWhatAWalkOfTheWholeTreeDraws) {
  // The nodes nest four deep, from holder through group and inner to deep, so that changes can be
  // made above, within and far below what is kept.
  const auto holder = place<Node>({300, 200});
  holder->setSize({800, 600});
  const auto group = holder->add<Node>();
  group->setSize({700, 500});
  group->setPosition({50, 50});
  const auto back = group->add<ColorLayer>(RED, OPAQUE, SQUARE);
  const auto sprite = group->add<Sprite>("blue.png");
  sprite->setPosition({200, 100});
  const auto label = group->add<Label>("斗地主");
  label->setPosition({400, 300});
  const auto inner = group->add<Node>();
  inner->setSize({300, 200});
  inner->setPosition({300, 50});
  const auto deep = inner->add<Sprite>("halves.png");
  deep->setPosition({100, 100});
  deep->setScale(2);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes add up: each is made to the tree that the ones before it left. Their order
  // matters, as the node shown again was hidden just before, and the label cannot change its text
  // once removed.
  const Change changes[] = {
      {"a child's position",
       [&] {
         sprite->setPosition({240, 120});
       }},
      {"a picture", [&] { sprite->setPicture("halves.png"); }},
      {"a text", [&] { label->setText("金币赛"); }},
      {"a colour", [&] { deep->setColor(GREEN); }},
      {"an opacity", [&] { deep->setOpacity(120); }},
      {"a flip", [&] { deep->setFlippedX(true); }},
      {"a deep node hidden", [&] { deep->setVisible(false); }},
      {"and shown again", [&] { deep->setVisible(true); }},
      {"an order among siblings", [&] { back->setZOrder(3); }},
      {"a child behind its parent", [&] { sprite->setZOrder(-1); }},
      {"an opacity passed on",
       [&] {
         group->setCascades(true);
         group->setOpacity(100);
       }},
      {"a parent's transform", [&] { group->setRotation(10); }},
      {"a move far above",
       [&] {
         holder->setPosition({320, 180});
       }},
      {"a scale far above", [&] { holder->setScale(0.8F); }},
      {"a clip", [&] { inner->setClipsChildren(true); }},
      {"a node added",
       [&] {
         inner->add<ColorLayer>(BLUE, OPAQUE, Size{50, 50});
       }},
      {"a node removed", [&] { label->removeFromParent(); }},
      {"a node moved to another parent",
       [&] {
         // The detached node is moved into its new parent, so it is never in two places of the
         // tree.
         auto moved = sprite->detach();
         inner->addChild(std::move(moved));
       }},
      {"the window's shape",
       [&] {
         G_Director->setWindowSize({1600, 1200});
       }},
  };
  for (const Change& change : changes) {
    // The comparison at the end of the last round dropped everything kept, so the group has to lie
    // still again before the next change.
    for (int frame = 0; frame < 3; ++frame) {
      lookWithTheMoverOn();
    }
    // Without this check a change could pass for the wrong reason: if nothing were kept, both
    // pictures compared would come from full walks.
    ASSERT_LE(visited(), 6) << "before " << change.what << ", the group is kept";
    change.make();
    lookWithTheMoverOn();
    // This frame may use what was kept, while drawnWhole() may not; not even a rounding difference
    // is allowed between them.
    const Bitmap kept = screen;
    EXPECT_EQ(differenceOf(kept, drawnWhole()), 0) << change.what;
  }
}

TEST_F(KeptDrawing, AFrameOverAThousandStillNodesVisitsNoneOfThem) {
  const auto desk = place<Node>({200, 100});
  desk->setSize({1200, 700});
  // Forty chips to a row make 25 rows, with positions up to (1170, 672), inside the desk's 1200 by
  // 700.
  for (int chip = 0; chip < 1000; ++chip) {
    desk->add<Sprite>("halves.png")
        ->setPosition({static_cast<float>(chip % 40 * 30), static_cast<float>(chip / 40 * 28)});
  }
  for (int frame = 0; frame < 3; ++frame) {
    lookWithTheMoverOn();
  }
  EXPECT_LE(visited(), 4) << "the scene, its backdrop, the mover and the desk";
}

TEST_F(KeptDrawing, ChipsAtRestBesideOnesThatFlyAreNotVisitedAndThoseThatLandAreDrawn) {
  // As on a betting desk: the chips at rest and those in flight are children of one layer, which
  // changes every frame.
  const auto desk = place<Node>({200, 100});
  desk->setSize({1200, 700});
  for (int chip = 0; chip < 1000; ++chip) {
    desk->addChild(create<Sprite>("halves.png"), 0)
        ->setPosition({static_cast<float>(chip % 40 * 30), static_cast<float>(chip / 40 * 28)});
  }
  // Its higher order keeps it apart from the chips at rest, which all have order 0, though it
  // shares their parent.
  const auto flying = desk->addChild(create<Sprite>("blue.png"), 1);
  for (int frame = 0; frame < 4; ++frame) {
    // Moving a child of the desk alters the desk's own subtree each frame, so the desk cannot be
    // kept as a whole; the chips at rest must be kept as a run of siblings.
    flying->setPosition(flying->position() + Vec2{7, 5});
    look();
  }
  EXPECT_LE(visited(), 8) << "the chips at rest are drawn again in one piece";

  // One lands among those at rest, and one at rest is taken away.
  auto landed = flying->detach();
  // With order 0 the landed chip joins those at rest, and a run kept without it would leave it out
  // of the picture.
  desk->addChild(std::move(landed), 0);
  look();
  EXPECT_EQ(differenceOf(screen, drawnWhole()), 0);
  desk->children()[10]->removeFromParent();
  look();
  EXPECT_EQ(differenceOf(screen, drawnWhole()), 0);
  const auto next = desk->addChild(create<Sprite>("blue.png"), 1);
  // A new flight over the altered pile shows that the chips come to be kept again after a landing
  // and a removal.
  for (int frame = 0; frame < 4; ++frame) {
    next->setPosition(next->position() + Vec2{7, 5});
    look();
  }
  EXPECT_LE(visited(), 8);
  EXPECT_EQ(differenceOf(screen, drawnWhole()), 0);
}

}  // namespace
}  // namespace vorla::test
