/*
 * Touches one or two widgets at a fixed point and logs the names of those that were clicked. The
 * order of the log shows which widget took each touch, and an empty log shows that a click was
 * cancelled.
 */
#include "engine/input/Input.h"
#include "engine/widget/Widget.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 INSIDE{500, 500};
// 400 to the right of the widget's position, which is twice its width.
constexpr Vec2 OUTSIDE{900, 500};

class WidgetTest : public EngineTest {
protected:
  Handle<Widget> addWidget(const std::string& name) {
    auto widget = scene->add<Widget>();
    widget->setSize({200, 100});
    widget->setPosition(INSIDE);
    widget->onClick([this, name] { clicks.push_back(name); });
    return widget;
  }

  std::vector<std::string> clicks;
};

TEST_F(WidgetTest, ClicksOnReleaseInsideOnly) {
  auto widget = addWidget("a");
  std::vector<TouchPhase> phases;
  widget->onTouchPhase([&](TouchPhase phase) { phases.push_back(phase); });

  G_Input->beginTouch(INSIDE);
  EXPECT_TRUE(widget->state().pressed);
  G_Input->moveTouch(OUTSIDE);
  EXPECT_FALSE(widget->state().pressed);
  G_Input->endTouch(OUTSIDE);
  EXPECT_THAT(clicks, ElementsAre());

  G_Input->tap(INSIDE);
  EXPECT_THAT(clicks, ElementsAre("a"));
  // The release outside ends the first touch as Cancelled, which is why it brings no click.
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled,
                                  TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(WidgetTest, HiddenOrDisabledLetsTheTouchThroughButTransparentDoesNot) {
  addWidget("below");
  auto top = addWidget("top");
  top->setOpacity(0);
  G_Input->tap(INSIDE);
  top->setEnabled(false);
  G_Input->tap(INSIDE);
  // A disabled widget ignores a click from code as well, so this adds nothing to the log.
  top->click();
  top->setEnabled(true);
  top->setVisible(false);
  G_Input->tap(INSIDE);
  EXPECT_THAT(clicks, ElementsAre("top", "below", "below"));
}

TEST_F(WidgetTest, HidingOrDisablingUnderTheFingerCancelsTheClick) {
  auto widget = addWidget("a");
  G_Input->beginTouch(INSIDE);
  widget->setEnabled(false);
  // Enabling the widget again before the release does not bring the cancelled click back.
  widget->setEnabled(true);
  G_Input->endTouch(INSIDE);

  G_Input->beginTouch(INSIDE);
  widget->setVisible(false);
  G_Input->endTouch(INSIDE);
  EXPECT_THAT(clicks, ElementsAre());
  EXPECT_FALSE(widget->state().pressed);
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsWidget) {
  auto widget = addWidget("a");
  // The name is too long for a string's internal buffer and so lives on the heap. If replacing the
  // handler destroyed the running one, the last line would read freed memory, which a short name
  // might hide.
  widget->onClick([this, widget, name = std::string("too long to be stored in place")] {
    widget->onClick({});
    widget->removeFromParent();
    clicks.push_back(name);
  });
  G_Input->tap(INSIDE);
  G_Input->tap(INSIDE);
  advance(FRAME_TIME);
  EXPECT_EQ(clicks.size(), 1U);
}

}  // namespace
}  // namespace vorla::test
