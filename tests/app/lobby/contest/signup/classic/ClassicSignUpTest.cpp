/*
 * Covers the sign-up box of the classic contests, from reading its tabs to signing up, signing out
 * and closing. The tests choose a room, change its configuration or the server's answers where
 * needed, and compare the labels with the requests that were sent. Entrant counts arrive as pushes
 * while the box is open, and its buttons follow what the server says about the player's enrolment.
 * Changes to the room's configuration are made before enter().
 */
#include "app/lobby/contest/ContestTest.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ClassicSignUp : public ContestTest {
protected:
  // On a television a tab opens as soon as it has the focus; elsewhere it has to be tapped.
  void openTab(std::string_view button) { settings.IsTv() ? focus(button) : tap(button); }

  // The push names its room, which lets a test send counts for a room other than the one on
  // screen.
  void pushEntrants(RoomId room, int count) {
    server.push(ROOM_ENROLL_NUM, Json::object({{"roomId", room}, {"roomPlayerNumber", count}}));
    advance();
  }
};
VORLA_ON_BOTH_DEVICES(ClassicSignUp);

TEST_P(ClassicSignUp, APlayerReadsTheTabsSignsUpAndSignsOut) {
  enter();
  openRoom(CLASSIC);
  EXPECT_EQ(textOf("Text_start"), "人满即开");
  EXPECT_EQ(textOf("Text_needed"), "6人");
  EXPECT_EQ(textOf("Text_entrants"), "3");
  picture("contest-info");
  openTab("Button_reward");
  EXPECT_FALSE(showing("Text_start"));
  EXPECT_THAT(column("List_rewards", "Text_reward"),
              ElementsAre(" 60 奖券", " 300 金币", " 100 金币"));
  openTab("Button_rule");
  EXPECT_EQ(textOf("Text_num_dali"), "3");
  EXPECT_EQ(textOf("Text_num_dingju"), "2");
  picture("contest-rule");

  confirm("Button_sign_in");
  ASSERT_TRUE(onTop(MB_SIGN_IN_SUCCESS));
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), ElementsAre(CLASSIC));
  EXPECT_THAT(host().reports, testing::IsSupersetOf({"spend 金币 100 0.1", "event signin"}));
  EXPECT_EQ(textOf("Text_start"), "满6人即开");
  // A count for another room must be ignored: the label keeps the 4 it has after signing up, and
  // then follows the 5 sent for its own room.
  pushEntrants(TIMED, 40);
  EXPECT_EQ(textOf("Text_entrants"), "4");
  pushEntrants(CLASSIC, 5);
  EXPECT_EQ(textOf("Text_entrants"), "5");
  picture("contest-signed-up");
  choose("Button_confirm");

  confirm("Button_sign_out");
  picture("contest-sign-out");
  // The right button of the question keeps the enrolment and sends nothing; only the left one
  // cancels it.
  choose("Button_right");
  EXPECT_THAT(roomsSent(GAME_CANCEL), IsEmpty());
  confirm("Button_sign_out");
  choose("Button_left");
  EXPECT_THAT(roomsSent(GAME_CANCEL), ElementsAre(CLASSIC));
  press(KeyName::Back);  // the lobby's notice
  EXPECT_TRUE(showing("Button_sign_in"));
  EXPECT_FALSE(showing("Button_sign_out"));

  dismiss("Button_close");
  EXPECT_EQ(boxCount(), 0);
  // The box registers for the room's counts once and gives that up once, although signing up and
  // out changed the boxes in between. A missing pair would leave the server sending counts nobody
  // shows.
  EXPECT_THAT(roomsSent(REGISTER_ROOM_NUM), ElementsAre(CLASSIC));
  EXPECT_THAT(roomsSent(UNREGISTER_ROOM_NUM), ElementsAre(CLASSIC));
}

TEST_P(ClassicSignUp, ATimedFreeContestFollowsTheServer) {
  enter();
  openRoom(TIMED);
  // The period for signing up ends ten seconds before the start, at 20:29:50 for a contest at
  // 20:30:00.
  EXPECT_EQ(textOf("Text_period"), "2026-01-03 20:29:50 之前");
  EXPECT_EQ(textOf("Text_start"), "2026-01-03 20:30:00");
  EXPECT_EQ(textOf("Text_needed"), "最少6人");
  pushEntrants(TIMED, 17);
  pushEntrants(CLASSIC, 2);
  EXPECT_EQ(textOf("Text_entrants"), "17");
  openTab("Button_reward");
  // Only the first prize is an item with a name; the other rows keep an empty label, so the column
  // still has four entries.
  EXPECT_THAT(column("List_rewards", "Text_item_name"), ElementsAre("电饭煲", "", "", ""));
  picture("contest-rewards");

  // After a refusal the sign-up box must still be usable: once the tip is closed, the same button
  // succeeds.
  server.refuse(DDZ_SIGN_IN, -1);
  confirm("Button_sign_in");
  ASSERT_TRUE(onTop(MB_TIPS));
  press(KeyName::Back);
  server.restore(DDZ_SIGN_IN);
  confirm("Button_sign_in");
  choose("Button_confirm");
  // A free contest must not be reported as spending.
  EXPECT_THAT(host().reports, Not(Contains(StartsWith("spend"))));

  // The reopened box learns from this reply that the player is enrolled and offers to sign out. A
  // contest that fails to open then takes the enrolment back.
  server.answer(GET_ROOM_CUR_PEOPLE, json(R"({"currPlayerNumber": 4, "enrolledRoomId": 204})"));
  dismiss("Button_close");
  openRoom(TIMED);
  EXPECT_TRUE(showing("Button_sign_out"));
  server.push(GAME_OPEN_FAILED,
              json(R"({"roomId": 204, "roomName": "整点免费赛", "isFree": true})"));
  advance();
  EXPECT_TRUE(showing("Button_sign_in"));
}

TEST_P(ClassicSignUp, RewardsAreSortedAndSplitBySide) {
  // The records are out of order on purpose and come out sorted by start_rank. The first place has
  // a request2, so it takes two rows, 400 for the landlord and 200 for the farmers: four records
  // give five rows. EXP is not shown.
  changeClassicRoom(R"({"fight_type": "DINGJU", "is_showdown": true, "rewards": [
    {"start_rank": 11, "end_rank": 100, "request": "GOLD,10"},
    {"start_rank": 4, "end_rank": 4, "request": "GOLD,50"},
    {"start_rank": 1, "end_rank": 1, "request": "GOLD,400", "request2": "GOLD,200"},
    {"start_rank": 2, "end_rank": 3, "request": "TICKET,5|EXP,1"}]})");
  enter();
  openRoom(CLASSIC);
  openTab("Button_rule");
  EXPECT_TRUE(shows("按照地主或农民的胜利"));
  picture("contest-rule-showdown");
  openTab("Button_reward");
  EXPECT_THAT(column("List_rewards", "Text_reward"),
              ElementsAre(" 400 金币", " 200 金币", " 5 奖券", " 50 金币", " 10 金币"));
  EXPECT_THAT(column("List_rewards", "AtlasLabel_rank"), ElementsAre("", "", "2-3", "4", "11-100"));
  EXPECT_THAT(column("List_rewards", "Sprite_rank"),
              ElementsAre("vl_registration_reward_landlord.png",
                          "vl_registration_reward_farmers.png", "", "", ""));
  // What follows scrolls and leaves the list with the arrow keys of a remote control.
  if (!settings.IsTv()) return;

  press({KeyName::Down, KeyName::Up});
  EXPECT_GT(scrolled("List_rewards"), 0);
  picture("contest-rewards-split");
  press(KeyName::Down);
  EXPECT_EQ(scrolled("List_rewards"), 0);
  press(KeyName::Right);
  EXPECT_TRUE(showing("Sprite_gameplay"));
}

TEST_P(ClassicSignUp, AMalformedRoomOpensNoBox) {
  // In turn: no reward list, an unknown open type, a reward without its end_rank, and a reward of
  // an unknown kind. Each flaw gets a freshly entered lobby.
  for (const char* flaw :
       {R"({"rewards": null})", R"({"open_type": "LUCK"})",
        R"({"rewards": [{"start_rank": 1, "request": "GOLD,1"}]})",
        R"({"rewards": [{"start_rank": 1, "end_rank": 1, "request": "GEM,1"}]})"}) {
    SCOPED_TRACE(flaw);
    changeClassicRoom(flaw);
    enter();
    const ExpectedFault fault("a contest");
    openRoom(CLASSIC);
    EXPECT_EQ(boxCount(), 0);
    // Giving up on the box must also release the input, or the lobby would stay frozen.
    EXPECT_FALSE(isBlocked());
    quit();
  }
}

TEST_P(ClassicSignUp, AFeeWithoutItsAmountSendsNothing) {
  // The first part of the fee is well formed and the second lacks its amount. One bad part is
  // enough to hold back the whole sign-up.
  changeClassicRoom(R"({"enroll_cost": "TICKET,2|GOLD"})");
  enter();
  openRoom(CLASSIC);
  const ExpectedFault fault("fee");
  confirm("Button_sign_in");
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), IsEmpty());
}

}  // namespace
}  // namespace vorla::test
