/*
 * Checks the box that ends a contest, for winners and losers, in ordinary, extra-time, promotion
 * and offline play. finish() lays an outcome over a common result and plays the room until that
 * result arrives; the tests then read the texts and follow the buttons to the podium, the bag, the
 * mail, the standings or a new sign-up. The requests recorded by the server show which room the
 * player signed up for. The offline test goes round finish() and dispatches the result as a local
 * event.
 */
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/contest/ContestTest.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ContestResults : public ContestTest {
protected:
  void finish(RoomId room, std::string_view outcome) {
    // These are defaults: the outcome is merged last and wins on equal keys, which is how one test
    // below replaces roomName. The ranks come from the GAME_RANK fixture, so the final standings
    // have rows to show.
    const auto result = Json::object({{"roomId", room},
                                      {"roomName", room == PROMOTION ? "话费晋级赛" : "金币赛"},
                                      {"is_jinji_match", room == PROMOTION},
                                      {"is_show", true},
                                      {"ranks", server.fixture(GAME_RANK)["ranks"]}});
    playUntil(room, GAME_RESULT, merged(result, outcome));
  }

  // The picture name stands for the medal's grade, which has no text to read.
  static std::string medal() { return showing("Sprite_rank").as<Sprite>()->picture(); }
};
VORLA_ON_BOTH_DEVICES(ContestResults);

TEST_P(ContestResults, AWinnerVisitsThePodiumAndPlaysAgain) {
  enter();
  // The timestamp is noon UTC on 31 December 2025, which is 20:00 in China. The EXP part of the
  // rewards is left out of the reward text.
  finish(
      CLASSIC,
      R"({"myRank": 1, "rewards": "TICKET,60|EXP,5", "notice_ticket": 1290, "time": 1767182400})");
  EXPECT_TRUE(shows("荣获《金币赛》") && shows("累计赢了1290奖券"));
  EXPECT_EQ(textOf("Text_reward"), "奖励： 60 奖券");
  EXPECT_EQ(textOf("Text_TIME"), "2025-12-31");
  EXPECT_EQ(medal(), "vl_game_award_gold.png");
  EXPECT_THAT(sounds, Contains("win_applause.mp3"));
  EXPECT_THAT(host().reports, Contains("bonus 奖励： 60 奖券 1 0 1"));
  picture("contest-win");

  confirm("Button_reward");
  EXPECT_TRUE(onTop(MB_PODIUM));
  // Back closes only the podium; the result box beneath it is still there to offer another game.
  press(KeyName::Back);
  choose("Button_rank");
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), ElementsAre(CLASSIC));
  EXPECT_TRUE(onTop(MB_SIGN_IN_SUCCESS));
  EXPECT_TRUE(showing("List_rooms"));
}

TEST_P(ContestResults, ExtraTimeShowsTheGradeAndANoviceGoesOnToTheFirstRoom) {
  enter();
  // The place won in extra time counts here: the label and the silver medal follow rewardRank 2,
  // not myRank 5.
  finish(
      TIMED,
      R"({"roomName": "冠军新手场", "myRank": 5, "rewards": "GOLD,300", "isExtra": true, "rewardRank": 2})");
  EXPECT_EQ(textOf("Text_extra_time"), "2等奖加时赛");
  EXPECT_EQ(textOf("AtlasLabel_rank"), "2");
  EXPECT_EQ(medal(), "vl_game_award_silver.png");
  EXPECT_EQ(textOf("Text_TIME"), "2026-01-03");
  EXPECT_FALSE(showing("Button_reward") || showing("Text_get_reward_info"));
  // With the reward button hidden, the remaining button moves to the middle, at x = 960.
  EXPECT_NEAR(showing("Button_rank")->worldBox().center().x, 960, 0.1);
  picture("contest-win-extra-time");
  confirm("Button_rank");
  // The contest was played in TIMED, yet the button signs up for CLASSIC, so the room just played
  // is not simply repeated.
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), ElementsAre(CLASSIC));
}

TEST_P(ContestResults, ALoserReadsTheStandingsAndPlaysAgain) {
  enter();
  finish(TIMED, R"({"myRank": 4, "rewards": ""})");
  EXPECT_EQ(textOf("AtlasLabel_rank"), "4");
  picture("contest-lose");
  choose("Button_rank");
  EXPECT_EQ(column("List_ranks", "Text_name").at(3), "小明");
  // A rank without a prize is blank in the final standings, whereas the standings opened during a
  // contest print 无 for it.
  EXPECT_EQ(column("List_ranks", "Text_reward").at(3), "");
  picture("contest-final-standings");
  confirm("Button_reward");
  choose("Button_close");
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), ElementsAre(TIMED));

  // A player knocked out in extra time gets a sentence in place of the rank number.
  finish(TIMED, R"({"myRank": 4, "rewards": "", "isExtra": true})");
  EXPECT_FALSE(showing("AtlasLabel_rank"));
  EXPECT_TRUE(shows("加时赛中被淘汰出局"));
}

TEST_P(ContestResults, APromotionPrizeLeadsToWhereItWent) {
  enter();
  // button_type chooses the destination: 1 opens the bag and 2 the mail. It is a number here and a
  // string in the next result, and both forms must work.
  finish(
      PROMOTION,
      R"({"myRank": 1, "rewards": "30元话费", "rewardsDesc": "已放入您的背包", "button_type": 1})");
  EXPECT_EQ(textOf("Text_nickname"), "小明:");
  EXPECT_EQ(textOf("Text_date"), "2026/01/03  20:00");
  // The selection frame belongs to remote control, so it shows on a television only.
  EXPECT_EQ(MsgBoxMgr().find("Sprite_sel")->isShowing(), settings.IsTv());
  picture("promotion-win");
  choose("Button_reward");
  EXPECT_TRUE(onTop(MB_BAG));

  finish(PROMOTION, R"({"myRank": 5, "rewards": "200奖券", "button_type": "2"})");
  choose("Button_reward");
  EXPECT_TRUE(onTop(MB_MAIL));
  press(KeyName::Back);
  choose("Button_again");
  // Promotion rooms sign up through their own command, not through DDZ_SIGN_IN.
  EXPECT_THAT(roomsSent(SIGN_UP_JJ_DDZ_RESULT), ElementsAre(PROMOTION));

  finish(PROMOTION, R"({"myRank": 37, "rewards": ""})");
  picture("promotion-lose");
  confirm("Button_again");
  EXPECT_TRUE(onTop(MB_DDZ_SIGN_UP_WAITING));
  // The waiting box has replaced the result instead of lying on top of it.
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(ContestResults, OnlyANewPlayerIsOfferedTheWheelOnLeaving) {
  enter();
  for (const bool isNew : {false, true}) {
    // The flag is global state, so each pass sets it explicitly. Leaving asks for the wheel just
    // when the flag is set, and in neither pass does it sign the player up again.
    G_Settings->VORLA_IS_NEW_USER = isNew;
    finish(CLASSIC, R"({"myRank": 4, "rewards": ""})");
    dismiss("Button_back");
    EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_LOSE_IN_GAME));
    EXPECT_EQ(server.received(ROTARY_TABLE).size(), isNew ? 1 : 0);
    EXPECT_THAT(roomsSent(DDZ_SIGN_IN), IsEmpty());
  }
}

TEST_P(ContestResults, AnOfflineWinPaysTheRoomsGoldOnce) {
  // Set before enter(), so that the lobby is already offline when it is entered.
  settings.offline = true;
  enter();
  openRoom(100002);
  EXPECT_EQ(textOf("Text_entrants"), "2");
  picture("contest-info-offline");
  confirm("Button_sign_in");
  ASSERT_TRUE(table);

  // Read after the sign-up, so that a fee taken there cannot blur the difference checked at the
  // end.
  const auto gold = G_VorlaAllData->GetUserData().GetGold();
  // The event names 60 tickets, but the offline box shows 70 gold and the balance grows by exactly
  // that.
  DispatchCustomEvent(
      VorlaEvent::GAME_RESULT,
      {.roomName = "金币赛", .myRank = 1, .rewards = "TICKET,60", .notice_ticket = 1230});
  advance(4);
  EXPECT_EQ(textOf("Text_reward"), "奖励：70金币");
  EXPECT_EQ(textOf("Text_get_reward_info"), "向冠军致敬！");
  EXPECT_FALSE(showing("Button_reward") || showing("Button_rank"));
  picture("contest-win-offline");
  // Both buttons are hidden, and Ok must not close the box. The exact balance at the end also
  // shows that neither Ok nor closing pays a second time.
  press(KeyName::Ok);
  EXPECT_TRUE(onTop(MB_WIN_IN_END));
  dismiss("Button_back");
  EXPECT_EQ(boxCount(), 0);
  EXPECT_EQ(G_VorlaAllData->GetUserData().GetGold(), gold + 70);
}

}  // namespace
}  // namespace vorla::test
