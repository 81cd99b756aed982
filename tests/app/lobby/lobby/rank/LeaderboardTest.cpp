/*
 * Opens the leaderboard from the lobby and checks its rows, the selected row's signature, the
 * reward and the empty board. The server's SHOW_RANK answer decides what the board holds, so a
 * test that needs other rows replaces that answer before opening the box. On the TV the selection
 * moves by keys and elsewhere by taps, and both ways must lead to the same texts. The last test
 * puts a second kind of board into the same box.
 */
#include "app/lobby/lobby/rank/VorlaRankEarn.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using enum KeyName;

class Leaderboard : public DeviceTest {
protected:
  void open() { choose("Button_rank", 1); }

  // On the TV Ok acts on whatever has the focus, so claim() relies on the focus that opening the
  // board has set.
  void claim() { settings.IsTv() ? press(Ok) : tap("Button_get_rewards"); }
  static float barWidth(int place) {
    return showing("Image_rank_" + std::to_string(place))->size().width;
  }
};
VORLA_ON_BOTH_DEVICES(Leaderboard);

TEST_P(Leaderboard, ShowsTheRichestWithTheSelectedOnesSignature) {
  enterLobby();
  open();
  EXPECT_EQ(server.received(SHOW_RANK).at(0), Json::object({{"rankType", 0}}));
  EXPECT_EQ(textOf("Text_rank_gold_1"), "$1亿");
  EXPECT_FLOAT_EQ(barWidth(3), 560);
  EXPECT_EQ(textOf("Text_user_rank"), "第86名");
  // The TV has a row selected from the start and so shows a signature at once; the other device
  // waits for a tap.
  EXPECT_EQ(static_cast<bool>(showing("Text_signature")), settings.IsTv());

  settings.IsTv() ? press({Up, Down, Down}) : tap("Button_3");
  EXPECT_EQ(textOf("Text_signature"), "今天也是甜甜的一天");
  picture("leaderboard");
  // The next row has no signature to show, and the label disappears with it.
  settings.IsTv() ? press(Down) : tap("Button_4");
  EXPECT_FALSE(showing("Text_signature"));
}

TEST_P(Leaderboard, TheRewardIsClaimedOnce) {
  enterLobby();
  open();
  claim();
  EXPECT_TRUE(shows("已领取2000金币"));
  ASSERT_TRUE(waitUntil([] { return onTop(MB_RANK); }));
  claim();
  press(Back);

  // Three claims make one request. The second meets a board that has just paid out, the third a
  // reopened board whose record says the reward was taken.
  server.answer(SHOW_RANK, server.fixture(SHOW_RANK).set("is_get_award", true));
  open();
  claim();
  EXPECT_EQ(server.received(GET_RANK_REWARD).size(), 1);
}

TEST_P(Leaderboard, AnyNumberOfRowsKeepsTheSelectionOnTheBoard) {
  enterLobby();
  // No rows, fewer rows than the board has places, and more than the ten it shows.
  for (const int count : {0, 3, 12}) {
    Json rows = Json::array();
    for (int place = 1; place <= count; ++place) {
      // Each signature is the row's own place, sent as a number, so the text on screen tells which
      // row is selected.
      rows.push(Json::object({{"gold", place - 1}, {"picture", "../x"}, {"signature", place}}));
    }
    server.answer(SHOW_RANK, Json::object({{"user_info", rows}, {"today_rank", "a|b|c"}}));
    open();
    // Twelve presses run past the end for each count. The selection must stop on the last row
    // shown, which is 3 for three rows and 10 for twelve.
    for (int presses = 0; presses < 12; ++presses) {
      press(Down, 0);
    }
    press(Ok);
    EXPECT_EQ(textOf("Text_user_rank"), "a|b|c");
    EXPECT_EQ(static_cast<bool>(showing("Panel_empty")), count == 0);
    if (settings.IsTv()) {
      EXPECT_EQ(focusRingsShowing(), 1) << count;
    }
    if (count > 0) {
      EXPECT_EQ(textOf("Text_signature"), std::to_string(std::min(count, 10)));
      // Place 3 holds 2 gold while place 1 holds 0, and the bar must still come out at a plain
      // 1120.
      EXPECT_FLOAT_EQ(barWidth(3), 1120);
    }
    tap("Button_back");
    EXPECT_EQ(boxCount(), 0);
  }
}

TEST_P(Leaderboard, OfflineTheEmptyBoardSaysSoAndHoldsTheFocus) {
  enterLobbyOffline();
  OpenBox(MB_RANK);
  advance(1);
  EXPECT_TRUE(shows("暂时还没有人上榜。"));
  EXPECT_EQ(focusRingsShowing(), settings.IsTv() ? 1 : 0);
  EXPECT_FALSE(showing("Node_marker"));
  picture("leaderboard_empty");
  press({Down, Up});
  press(Back);
  EXPECT_EQ(boxCount(), 0);
}

TEST_P(Leaderboard, TheEarningsBoardShowsTodaysWinnings) {
  server.answer(SHOW_RANK, server.fixture(SHOW_RANK).set("today_win_gold", 11300));
  enterLobby();
  open();
  // The open box is kept and its board exchanged: the old children go first, then the new board is
  // built for the topmost box and sends its own request, with rankType 1 in place of 0.
  const auto place = showing("Node_board");
  place->removeAllChildren();
  place->add<VorlaRankEarn>(*MsgBoxMgr().GetTopShowingBox());
  advance();
  EXPECT_EQ(server.received(SHOW_RANK).back(), Json::object({{"rankType", 1}}));
  // 11300 / 10000 gives 1.13万.
  EXPECT_EQ(textOf("Text_user_gold"), "1.13万");
  EXPECT_EQ(textOf("Text_rank_name_10"), "小地主");
  EXPECT_EQ(focused(), "Button_get_rewards");
}

}  // namespace
}  // namespace vorla::test
