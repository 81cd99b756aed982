/*
 * Lays out a list that fills a 400 by 400 square and reads back where its items stand in the
 * world. Touches and stepped time then scroll it. World y grows upwards, so a vertical list starts
 * at y 400 and scrolling on moves its items up.
 */
#include "engine/input/Input.h"
#include "engine/widget/ListView.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;

/// The list covers (0, 0) to (400, 400).
class ListViewTest : public EngineTest {
protected:
  // Each length runs along the scrolling direction, and the other side fills the view. Selections
  // are logged as text such as "start 1", so one comparison covers both kind and order.
  void makeList(ScrollDirection direction, const std::vector<float>& lengths) {
    list = scene->add<ListView>(direction);
    list->setAnchor({});
    list->setSize({400, 400});
    for (const float length : lengths) {
      const bool vertical = direction == ScrollDirection::Vertical;
      list->addItem(create<Widget>())->setSize(vertical ? Size{400, length} : Size{length, 400});
    }
    list->onSelection([this](ListView::Selection selection, int index) {
      const auto* what = selection == ListView::Selection::Start ? "start " : "end ";
      heard.push_back(what + std::to_string(index));
    });
  }

  Handle<ListView> list;
  std::vector<std::string> heard;
};

TEST_F(ListViewTest, KeepsMixedItemsLinedUpFromTheTop) {
  makeList(ScrollDirection::Vertical, {100, 50, 200});
  list->setGap(10);
  list->setPadding(20);
  // The top is 400 - 20 of padding = 380. Item 2 follows at 380 - 100 - 10 - 50 - 10 = 210.
  EXPECT_EQ(list->item(0)->worldBox().top(), 380);
  EXPECT_EQ(list->item(2)->worldBox().top(), 210);

  list->item(1)->removeFromParent();
  list->insertItem(0, create<Node>())->setSize({400, 500});
  EXPECT_EQ(list->itemCount(), 3);
  // The lengths are now 500, 100 and 200, so item 1 starts at 380 - 500 - 10 = -130, below the
  // view.
  EXPECT_EQ(list->item(1)->worldBox().top(), -130);

  list->jumpToPercent(100);
  EXPECT_EQ(list->item(2)->worldBox().bottom(), 20);
  list->removeAllItems();
  EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListViewTest, CentresAnItemAsFarAsTheItemsAllowAndDrawsOnlyThoseInView) {
  makeList(ScrollDirection::Horizontal, std::vector<float>(10, 200));
  EXPECT_FALSE(list->item(5)->isShowing());

  // Item 5 has its centre at 1100 along the row, so centring it at 200 takes an offset of 900.
  list->scrollToItem(5, 0.25);
  advance(0.1);
  EXPECT_GT(list->item(5)->worldBox().center().x, 200);
  advance(0.15);
  EXPECT_EQ(list->item(5)->worldBox().center().x, 200);
  EXPECT_TRUE(list->item(5)->isShowing());
  EXPECT_FALSE(list->item(0)->isShowing());

  // Centring item 9 would take 1900 - 200 = 1700, but 2000 of items in a view of 400 scroll by
  // 1600 at most. An index past the end leaves the list there.
  list->jumpToItem(9);
  EXPECT_EQ(list->item(9)->worldBox().right(), 400);
  list->jumpToItem(10);
  EXPECT_EQ(list->item(9)->worldBox().right(), 400);
}

TEST_F(ListViewTest, ATapSelectsButADragScrollsInstead) {
  makeList(ScrollDirection::Vertical, std::vector<float>(10, 100));
  // y 250 is 150 below the top, hence item 1. A move of 5 still counts as a tap.
  G_Input->beginTouch({200, 250});
  G_Input->moveTouch({200, 255});
  G_Input->endTouch({200, 255});
  EXPECT_THAT(heard, ElementsAre("start 1", "end 1"));

  heard.clear();
  G_Input->beginTouch({200, 50});
  G_Input->moveTouch({200, 200});
  // Holding still before the release takes the speed out of the drag, so the offset stays at the
  // 150 that the finger moved.
  advance(0.5);
  G_Input->endTouch({200, 200});
  advance(1);
  EXPECT_THAT(heard, ElementsAre("start 3"));
  EXPECT_EQ(list->offset(), 150);
}

TEST_F(ListViewTest, AThrowGlidesOnAndComesToRest) {
  makeList(ScrollDirection::Vertical, std::vector<float>(30, 100));
  G_Input->beginTouch({200, 50});
  G_Input->moveTouch({200, 100});
  G_Input->endTouch({200, 100});
  advance(1);
  // The finger accounts for only 50 of this; the rest is the glide.
  EXPECT_GT(list->offset(), 200);
  EXPECT_EQ(G_Director->idleFrames(), std::nullopt);
}

TEST_F(ListViewTest, AButtonInACellTakesItsOwnTapsAndStillScrolls) {
  makeList(ScrollDirection::Vertical, std::vector<float>(10, 100));
  auto button = list->item(0)->addCentered(create<Widget>());
  button->setSize({80, 80});
  button->onClick([this] { heard.emplace_back("button"); });
  G_Input->tap({200, 350});

  G_Input->beginTouch({200, 330});
  G_Input->moveTouch({200, 390});
  G_Input->endTouch({200, 390});
  EXPECT_EQ(list->offset(), 60);

  // The part that has scrolled out of the view is out of reach.
  G_Input->tap({200, 420});
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(ListViewTest, MayBeEmptiedFromItsOwnSelection) {
  makeList(ScrollDirection::Vertical, {100, 100});
  // The items go while the list is still handling the touch on one of them, and the frame
  // afterwards must cope with that too.
  list->onSelection([this](ListView::Selection, int) { list->removeAllItems(); });
  G_Input->tap({200, 350});
  advance(FRAME_TIME);
  EXPECT_EQ(list->itemCount(), 0);
}

}  // namespace
}  // namespace vorla::test
