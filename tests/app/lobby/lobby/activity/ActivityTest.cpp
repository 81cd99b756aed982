/*
 * Checks the activity panel, which opens from a reply the fixture requests itself after entering
 * the lobby. The tests choose cells, follow the picture's title and count the boxes while the
 * panel is closing.
 */
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;

class Activities : public DeviceTest {
protected:
  void SetUp() override {
    enterLobby();
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_ACTIVITY_TYPE);
    advance(1);
  }

  static std::string pictureTitle() { return textOf("Node_pictures/Text_title"); }
};
VORLA_ON_BOTH_DEVICES(Activities);

TEST_P(Activities, ATagOpensItsBoxAndThePanelThenLeaves) {
  picture("activity");
  chooseCell("List_activity", 1, 1);
  EXPECT_TRUE(onTop(MB_ACTIVITY_TYPE)) << "this one leads nowhere";
  EXPECT_EQ(pictureTitle(), "周末狂欢赛");

  // After 0.3 seconds the shop is already open above the panel; the panel goes only later, which
  // leaves one box.
  chooseCell("List_activity", 0, 0.3);
  EXPECT_EQ(boxCount(), 2);
  advance(1);
  EXPECT_EQ(boxCount(), 1);
  EXPECT_TRUE(onTop(MB_SHOP));
}

TEST_P(Activities, ThePictureFollowsTheHighlightAndBackClosesOnce) {
  EXPECT_EQ(pictureTitle(), "充值送好礼");
  press(KeyName::Up);
  EXPECT_EQ(pictureTitle(), "每日来信");

  settings.IsTv() ? press(KeyName::Back, 0.1) : tap("Button_back", 0.1);
  EXPECT_EQ(boxCount(), 1);
  // Closing has 0.1 + 0.17 = 0.27 seconds in all, too little if the second press began it afresh.
  press(KeyName::Back, 0.17);
  EXPECT_EQ(boxCount(), 0) << "the second Back must not restart the animation";
}

}  // namespace
}  // namespace vorla::test
