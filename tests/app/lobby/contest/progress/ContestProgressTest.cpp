/*
 * Drives the boxes a player meets while a contest is running: the last call before the start, the
 * rise into another round, elimination and the wait with its standings. Each test enters the
 * lobby, then opens a box directly or lets the scripted server push a message, moves time on with
 * advance() and reads labels, the number of open boxes and table, which compares equal to the room
 * being played or is empty.
 */
#include "app/lobby/contest/ContestTest.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

class ContestProgress : public ContestTest {
protected:
  // Both kinds of rise use the same message; isExtra alone decides between the countdown of extra
  // time and the quick passage to the next round.
  void rise(bool isExtra) {
    playUntil(CLASSIC, GAME_RISE_IN_GAME, Json::object({{"myRank", 2}, {"isExtra", isExtra}}));
  }

  void pushStandings(std::string_view changes) {
    // The changes are laid over the GAME_RANK fixture, so a test names just the members that
    // differ.
    server.push(GAME_RANK, merged(server.fixture(GAME_RANK), changes));
    advance();
  }
};
VORLA_ON_BOTH_DEVICES(ContestProgress);

TEST_P(ContestProgress, TheLastCallCountsDownAndClosesItself) {
  enter();
  OpenBox(MB_BEFORE_GAME, "整点免费赛", 30);
  advance();
  EXPECT_EQ(textOf("AtlasLabel_time"), "30");
  picture("contest-last-call");
  advance(30);
  // Zero stays visible for one more second: a box opened with 30 closes after 31 seconds, and no
  // table opens by itself.
  EXPECT_EQ(textOf("AtlasLabel_time"), "0");
  advance(1);
  EXPECT_EQ(boxCount(), 0);
  EXPECT_FALSE(table);
}

TEST_P(ContestProgress, ExtraTimeLeadsBackToTheTable) {
  enter();
  rise(true);
  EXPECT_EQ(textOf("AtlasLabel_time"), "2");
  picture("contest-extra-time");
  advance(2);
  EXPECT_EQ(textOf("AtlasLabel_time"), "0");
  advance(1);
  EXPECT_EQ(table, CLASSIC);

  // The button takes the player back at once, without the three seconds of the countdown above.
  rise(true);
  choose("Button_continue");
  EXPECT_EQ(table, CLASSIC);
}

TEST_P(ContestProgress, TheNextRoundComesUnlessBackIsPressed) {
  enter();
  rise(false);
  picture("contest-next-round");
  advance(1);
  EXPECT_EQ(table, CLASSIC);

  for (const bool isExtra : {false, true}) {
    rise(isExtra);
    // Five seconds outlast both waits, three seconds for extra time and one for a plain round, so
    // a timer that survived its box would show up here as an open table.
    press(KeyName::Back, 5);
    EXPECT_FALSE(table);
  }
}

TEST_P(ContestProgress, TheRiseBoxesNeedARoomToReturnTo) {
  enter();
  OpenBox(MB_RISE_IN_GAME, 12, 5);
  advance();
  EXPECT_EQ(textOf("AtlasLabel_rank"), "12");
  picture("contest-rise");
  {
    // The box was opened directly, with no room played before, so the button has nowhere to lead.
    // The box must stay open, and the fault is expected only inside this block.
    const ExpectedFault fault("no contest to return to");
    choose("Button_continue");
  }
  EXPECT_TRUE(onTop(MB_RISE_IN_GAME));
  press(KeyName::Back);

  G_VorlaAllData->GetRoomData().SetCurrRoomId(TIMED);
  OpenBox(MB_RISE_IN_GAME_NEW, 3, 5);
  advance();
  tap("Button_back");
  EXPECT_EQ(table, TIMED);
}

TEST_P(ContestProgress, AnEliminatedPlayerMaySignUpAgain) {
  enter();
  playUntil(CLASSIC, GAME_ELIMINATE_IN_GAME, json(R"({"limitScore": 600})"));
  EXPECT_EQ(textOf("Text_score"), "600");
  picture("contest-eliminated");
  dismiss("Button_close");
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), IsEmpty());

  // The first box was merely closed and sent no sign-in. A different room is used now, so the
  // single TIMED entry proves that the sign-up follows the room just lost.
  playUntil(TIMED, GAME_ELIMINATE_IN_GAME, json(R"({"limitScore": 600})"));
  choose("Button_again");
  EXPECT_THAT(roomsSent(DDZ_SIGN_IN), ElementsAre(TIMED));
  EXPECT_TRUE(onTop(MB_SIGN_IN_SUCCESS));
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(ContestProgress, AWaitingPlayerLooksAtTheStandings) {
  enter();
  server.push(GAME_WAIT_IN_GAME, json(R"({"remainTable": 2})"));
  advance();
  picture("contest-wait");
  press(KeyName::Ok, 1);
  ASSERT_TRUE(onTop(MB_RANK_IN_GAME));
  EXPECT_EQ(textOf("Text_cur_rank") + "/" + textOf("Text_max_rank"), "4/9");
  // Rows count from zero: the third rank wears a medal picture, while the fourth shows its number.
  EXPECT_EQ(column("List_ranks", "Sprite_rank").at(2), "vl_game_award_cooper.png");
  EXPECT_EQ(column("List_ranks", "AtlasLabel_rank").at(3), "4");
  EXPECT_EQ(column("List_ranks", "Text_reward").at(3), "无");
  picture("contest-standings");
  press({KeyName::Ok, KeyName::Up});
  EXPECT_GT(scrolled("List_ranks"), 0);
  dismiss("Button_close");

  // During extra time the list shrinks to one placeholder row with an empty score, and the
  // player's own rank is hidden.
  pushStandings(R"({"type": "DALI", "isExtra": true})");
  EXPECT_THAT(column("List_ranks", "Text_name"), ElementsAre("加时赛争夺中..."));
  EXPECT_THAT(column("List_ranks", "Text_score"), ElementsAre(""));
  EXPECT_FALSE(shows("我的排名") || showing("Text_num_dali"));
  picture("contest-standings-extra-time");
  dismiss("Button_close");

  // A null player count and an unknown type must both leave the screen without a box; the count of
  // zero below covers the two pushes.
  pushStandings(R"({"playerNum": null})");
  const ExpectedFault fault("unknown kind");
  pushStandings(R"({"type": "LUCK"})");
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
