/*
 * Follows a player through a promotion contest: signing up, waiting for the table to fill, and
 * waiting between stages. vary() changes single members of a server reply, watch() collects what a
 * label shows while time passes, and leaveAtTheSecondTry() is shared by both waiting boxes. The
 * entrant counts change by themselves on a timer, so the tests check bounds and sets of values and
 * not a fixed sequence.
 */
#include <set>

#include "app/lobby/contest/ContestTest.h"
#include "engine/render/nodes/ProgressBar.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

// Distances the two lists scroll in one step: ROW for the rewards, STAGE for the stages.
constexpr float ROW = 90;
constexpr float STAGE = 274;

class PromotionSignUp : public ContestTest {
protected:
  /// Changes members of one record in the fixture's reply.
  void vary(VorlaCommand code, std::string_view record, std::string_view members) {
    // The record is merged before it is set, since setting the bare members would drop the rest of
    // the record.
    Json result = server.fixture(code).set("roomId", PROMOTION);
    server.answer(code, result.set(record, merged(result[record], members)));
  }

  /// Every text that the label shows in that time.
  std::set<std::string> watch(std::string_view label, Seconds duration) {
    std::set<std::string> seen;
    // The label is read before each advance, so the starting value is included. The set drops
    // order and repeats, and a text that came and went within one MOMENT would be missed.
    for (Seconds passed = 0; passed < duration; passed += MOMENT) {
      seen.insert(textOf(label));
      advance();
    }
    return seen;
  }

  static float ring() { return showing("Progress_entrants").as<ProgressBar>()->percent(); }

  void askToLeave() {
    dismiss("Button_close");
    choose("Button_left");
  }

  void leaveAtTheSecondTry(BoxType box) {
    // The first attempt is refused, which must leave the waiting box open under the message. Once
    // the normal answer is back, the same steps close everything.
    server.answer(CANCEL_SIGN_UP_JJ_DDZ_RESULT, json(R"({"msg": "比赛即将开始，不能退出"})"));
    askToLeave();
    EXPECT_TRUE(shows("不能退出"));
    press(KeyName::Back);
    ASSERT_TRUE(onTop(box));
    server.restore(CANCEL_SIGN_UP_JJ_DDZ_RESULT);
    askToLeave();
    EXPECT_EQ(boxCount(), 0);
  }
};
VORLA_ON_BOTH_DEVICES(PromotionSignUp);

TEST_P(PromotionSignUp, APlayerSignsUpWaitsAndLeaves) {
  enter();
  openRoom(PROMOTION);
  EXPECT_EQ(textOf("Text_cost"), "500金币");
  picture("promotion-sign-up");

  server.answer(SIGN_UP_JJ_DDZ_RESULT, json(R"({"msg": "今日次数已用完"})"));
  confirm("Button_sign_in");
  EXPECT_TRUE(shows("今日次数已用完"));
  press(KeyName::Back);
  server.restore(SIGN_UP_JJ_DDZ_RESULT);
  confirm("Button_sign_in");
  advance();
  // Two requests: the refused one and the accepted one.
  EXPECT_THAT(roomsSent(SIGN_UP_JJ_DDZ_RESULT), ElementsAre(PROMOTION, PROMOTION));
  ASSERT_TRUE(onTop(MB_DDZ_SIGN_UP_WAITING));
  EXPECT_EQ(boxCount(), 1);
  EXPECT_EQ(textOf("AtlasLabel_entrants"), "60");
  EXPECT_EQ(ring(), 62);
  picture("promotion-waiting");

  advance(40);
  // By now the count has stopped: five seconds of watching yield a single value, 95, and the ring
  // stays below 100.
  EXPECT_THAT(watch("AtlasLabel_entrants", 5), ElementsAre("95"));
  EXPECT_EQ(ring(), 98);
  dismiss("Button_close");
  choose("Button_right");
  EXPECT_THAT(server.received(CANCEL_SIGN_UP_JJ_DDZ_RESULT), IsEmpty());
  leaveAtTheSecondTry(MB_DDZ_SIGN_UP_WAITING);
}

TEST_P(PromotionSignUp, TheListsMoveByStepsOrByHand) {
  enter();
  openRoom(PROMOTION);
  const Vec2 middle = showing("List_rewards")->worldBox().center();
  drag(middle, middle + Vec2{0, ROW});
  // Dragging moves the list on touch devices only; on a television it must have no effect.
  EXPECT_EQ(scrolled("List_rewards") > 0, !settings.IsTv());
  if (!settings.IsTv()) return;

  EXPECT_FALSE(showing("Sprite_up"));
  // The short pause lets the second key arrive while the first step is still moving.
  press(KeyName::Down, 0.1);
  press(KeyName::Down);
  EXPECT_EQ(scrolled("List_rewards"), ROW) << "a key during a step is ignored";
  press({KeyName::Down, KeyName::Down});
  EXPECT_FALSE(showing("Sprite_down"));
  // One step up from the end lands on ROW, so the end lies at 2 * ROW = 180 and the second Down
  // above was stopped there.
  press(KeyName::Up);
  EXPECT_EQ(scrolled("List_rewards"), ROW);
  EXPECT_TRUE(showing("Sprite_up") && showing("Sprite_down"));

  press({KeyName::Ok, KeyName::Right, KeyName::Right});
  EXPECT_EQ(scrolled("List_stages"), STAGE);
  press(KeyName::Left);
  EXPECT_EQ(scrolled("List_stages"), 0);
}

TEST_P(PromotionSignUp, TheCountDriftsWithinItsBoundsEvenWithAReversedStep) {
  // The step range is given as 2 to 1. The count must still move and reach all five values, both
  // bounds included, within a minute.
  vary(SIGN_UP_JJ_DDZ, "room_info",
       R"({"min_num": 56, "max_num": 60, "change_size": [2, 1], "change_time": 1})");
  enter();
  openRoom(PROMOTION);
  EXPECT_THAT(watch("Text_entrants", 60), ElementsAre("56", "57", "58", "59", "60"));
}

TEST_P(PromotionSignUp, SenselessFiguresLeaveTheCountsStill) {
  // An interval of zero or below must stop the drift, and a maximum of zero must give an empty
  // ring in place of a meaningless percentage.
  vary(SIGN_UP_JJ_DDZ, "room_info", R"({"change_time": 0})");
  vary(SIGN_UP_JJ_DDZ_RESULT, "list", R"({"max_player_num": 0, "change_time": -1})");
  enter();
  openRoom(PROMOTION);
  EXPECT_THAT(watch("Text_entrants", 5), ElementsAre("58"));
  confirm("Button_sign_in");
  EXPECT_THAT(watch("AtlasLabel_entrants", 5), ElementsAre("60"));
  EXPECT_EQ(ring(), 0);
}

TEST_P(PromotionSignUp, BetweenStagesThePlayerSeesWhereTheyStand) {
  vary(PROMOTION_JJ_DDZ, "wait_info", R"({"change_time": 0})");
  enter();
  playUntil(PROMOTION, PROMOTION_JJ_SUCCESS_DDZ, Json::object());
  ASSERT_TRUE(onTop(MB_DDZ_PROMOTION_WAITING));
  advance(1.2);
  EXPECT_EQ(textOf("AtlasLabel_rank"), "2");
  EXPECT_EQ(textOf("Text_total"), "/6");
  EXPECT_EQ(scrolled("List_stages"), STAGE);
  // Six columns, the last of which has no stage number.
  EXPECT_THAT(column("List_stages", "AtlasLabel_stage"), ElementsAre("1", "2", "3", "4", "5", ""));
  picture("promotion-between-stages");
  // A tip stays for at least seven seconds but has to change within the following minute.
  EXPECT_EQ(watch("Text_tips", 7).size(), 1);
  EXPECT_GT(watch("Text_tips", 60).size(), 1);
  press(KeyName::Right);
  picture("promotion-finals");
  leaveAtTheSecondTry(MB_DDZ_PROMOTION_WAITING);
}

TEST_P(PromotionSignUp, BetweenStagesABadReplyLeavesAWayOut) {
  enter();
  // A reply with nothing but a message shows that message, and the waiting box beneath remains.
  server.answer(PROMOTION_JJ_DDZ, json(R"({"msg": "比赛已结束"})"));
  playUntil(PROMOTION, PROMOTION_JJ_SUCCESS_DDZ, Json::object());
  advance();
  EXPECT_TRUE(shows("比赛已结束"));
  press(KeyName::Back);

  // wait_info comes without its stages: the fault is reported, yet the rule is filled in and the
  // player can still leave.
  const ExpectedFault fault("lacks its stages");
  server.push(PROMOTION_JJ_DDZ, json(R"({"wait_info": {"rule": "前三名晋级"}})"));
  advance();
  EXPECT_EQ(textOf("Text_rule"), "前三名晋级");
  askToLeave();
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
