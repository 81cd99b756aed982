/*
 * Opens the help box from the Hold'em hall and goes through its tabs and its page of questions, by
 * keys on the television and by touch on the phone. Both branches must end on the same tab, as the
 * checks after them are shared.
 */
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/help/HallHelpDZ.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Widget.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;

using HelpDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(HelpDZ);

// The handle is empty once the box has closed, so it also serves as the test for being open.
Handle<dz::HallHelpDZ> Help() {
  return MsgBoxMgr().isMessageBox(dz::BoxesDZ::HallHelpDZ).as<dz::HallHelpDZ>();
}

void OpenHelp(Hall& hall) {
  hall.enterLobby();
  hall.chooseCell("List_games", 1);
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  hall.advance(1);
  hall.choose("Button_help", 1);
  ASSERT_TRUE(Help());
}

TEST_P(HelpDZ, TabsAndQuestionsGoByKeysAndTouch) {
  OpenHelp(*this);
  EXPECT_TRUE(showing("Button_newbie"));
  // The hall beneath shows no focus, which would seem to lie beside the box's close button.
  EXPECT_FALSE(showing("Button_help").as<Widget>()->isHighlighted());
  picture("dz_help");
  if (settings.IsTv()) {
    // The four tabs wrap round: Left from 1 gives 4, Right gives 1 again, and two more give 3.
    press(Left);
    EXPECT_EQ(Help()->GetSelectIndex(), 4);
    press(Right);
    EXPECT_EQ(Help()->GetSelectIndex(), 1);
    press({Right, Right});
  } else {
    tap("Button_gongneng");
  }
  EXPECT_EQ(Help()->GetSelectIndex(), 3);
  EXPECT_EQ(showing("Sprite_help").as<Sprite>()->picture(),
            settings.IsTv() ? "dezhou/loading/dz_help_gongneng.png"
                            : "dezhou/loading/dz_help_gongneng1.png");
  EXPECT_FALSE(showing("Button_newbie"));

  settings.IsTv() ? press(Right) : tap("Button_changjian");
  ASSERT_TRUE(showing("ScrollView_que"));
  EXPECT_FALSE(showing("Sprite_help"));
  picture("dz_help_questions");
  if (settings.IsTv()) {
    press(Up);
    EXPECT_EQ(Help()->GetScrollPercent(), 0);
    // A press scrolls by 10 percent, so ten reach the end and the eleventh checks that it stops at
    // 100.
    for (int step = 0; step < 11; ++step) {
      press(Down, 0.05);
    }
    EXPECT_EQ(Help()->GetScrollPercent(), 100);
    press(Up);
    EXPECT_EQ(Help()->GetScrollPercent(), 90);
  } else {
    const auto page = showing("ScrollView_que").as<ScrollView>();
    const Vec2 middle = page->toWorld(page->size().center());
    drag(middle, middle + Vec2{0, 300});
    advance(1);
    EXPECT_GT(page->offset(), 0);
  }
  press(Back);
  EXPECT_FALSE(Help());
  EXPECT_TRUE(showing("Button_help").as<Widget>()->isHighlighted());
}

using HelpKeysDZ = HallTest;

TEST_F(HelpKeysDZ, OkStartsTheTutorialOnlyFromTheRules) {
  OpenHelp(*this);
  // On the second tab Ok does nothing; back on the first it starts the tutorial, which closes the
  // box.
  press({Right, Ok});
  EXPECT_TRUE(Help());
  press({Left, Ok});
  EXPECT_FALSE(Help());
}

}  // namespace
}  // namespace vorla::test
