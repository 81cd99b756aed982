/*
 * Feeds the table prepared server messages through the dezhou peer and checks the boxes, nodes and
 * requests that follow, on a television and on a phone. A message either goes out at once with
 * push or waits as the answer to a later request, so answers and refusals are set before the step
 * that triggers them. Requests pile up in the peer, which is why forgetRequests stands before each
 * step whose requests are counted.
 */
#include <tuple>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

// What the table tells the user besides the hand: too little gold, being put out, the coming
// board, and a hand that resumes on the user's own turn.
namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using namespace dz_table;

using TableNoticesDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TableNoticesDZ);

/// Closes the boxes that show, but never presses Back at the bare table, which would leave it.
void CloseBoxes(Hall& hall) {
  // Stops as soon as no box is left and gives up after three presses, so a box that Back does not
  // close fails the assertion below instead of looping. That assertion ends this helper alone; the
  // calling test goes on.
  for (int i = 0; i < 3 && Hall::boxCount() > 0; ++i)
    hall.press(Back);
  ASSERT_EQ(Hall::boxCount(), 0U);
}

/// A seat without a player, chosen as the device chooses one.
void ChooseEmptySeat(Hall& hall) {
  // On a television OK acts on whatever is selected, so the selection must still rest on the empty
  // seat.
  hall.settings.IsTv() ? hall.press(Ok) : hall.tap("Button_hp_1");
}

TEST_P(TableNoticesDZ, TooLittleGoldKeepsTheUserStandingAndLeadsToTheShopOrTheActivities) {
  EnterTable(*this);
  Json room = gamePeers<DezhouPeers>().dezhou.fixture(Code::DZ_GOTO_ROOM, Json::object());
  Json table = room["table"];
  // A minimum far above the user's gold. The changed table is then set back into the room, which
  // is what gets pushed.
  table.set("min_enter_gold", 1'000'000'000'000);
  room.set("table", table);
  // Drops what entering the table sent, so that a sit-down found below could only come from the
  // new snapshot.
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_GOTO_ROOM, room);
  advance(1);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_SIT_DOWN).empty());
  EXPECT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH));
  EXPECT_TRUE(Table()._tableTipText->isVisible()) << "the no-seat tip";
  picture("dz_gold_not_enough");
  CloseBoxes(*this);

  // Later a sit-down that the server refuses for want of gold opens the same box.
  struct Case {
    const char* name;
    std::optional<Json> activities;  ///< the hall's answer, else its usual list
    const char* button;
    BoxType opens;
    // Null where the text of the opened box is not checked; a null picture likewise means that
    // none is taken.
    const char* text;
    const char* picture;
  };
  const Case cases[] = {
      {"the activities", std::nullopt, "Button_activity", BOX_TYPE::MB_ACTIVITY_TYPE, nullptr,
       "dz_activities"},
      {"no activity yet", Json::array(), "Button_activity", BOX_TYPE::MB_ONE_BUTTON,
       "活动暂未开放，敬请期待！", nullptr},
      {"the shop", std::nullopt, "Button_shop", BOX_TYPE::MB_SHOP, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.activities) {
      server.answer(VorlaCommand::GET_ACTIVITY_TYPE, *c.activities);
    } else {
      // The empty list set for one case would otherwise still be answered in the next, and the
      // peer outlives the loop's passes.
      server.restore(VorlaCommand::GET_ACTIVITY_TYPE);
    }
    // The refusal has to be in place before the seat is chosen, because the sit-down is sent by
    // that choice.
    gamePeers<DezhouPeers>().dezhou.refuse(Code::DZ_SIT_DOWN, -24);
    gamePeers<DezhouPeers>().dezhou.forgetRequests();
    ChooseEmptySeat(*this);
    ASSERT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_SIT_DOWN).size(), 1U);
    ASSERT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH));
    choose(c.button, 1);
    EXPECT_TRUE(onTop(c.opens));
    if (c.text) {
      EXPECT_TRUE(shows(c.text));
    }
    if (c.picture) picture(c.picture);
    CloseBoxes(*this);
    EXPECT_TRUE(showing("Button_menu")) << "still at the table";
  }
}

TEST_P(TableNoticesDZ, BeingPutOutShowsWhyAndEndsTheApp) {
  struct Case {
    const char* msg;
    bool byKey;
  };
  for (const Case c : {Case{"你的账号在别处登录", true}, Case{"", false}}) {
    SCOPED_TRACE(c.msg);
    EnterTable(*this);
    gamePeers<DezhouPeers>().dezhou.push(Code::DZ_KICKED_OUT, Json::object({{"msg", c.msg}}));
    advance();
    ASSERT_TRUE(onTop(BOX_TYPE::MB_KICKED_OUT));
    if (*c.msg != '\0') {
      EXPECT_EQ(textOf("Text_detail"), c.msg);
      picture("dz_kicked_out");
    } else {
      // An empty message must not leave an empty box, so some text has to stand in for it.
      EXPECT_FALSE(textOf("Text_detail").empty()) << "the box's own text";
    }
    // Showing the box does not yet end the app; the key or the tap below does.
    EXPECT_THAT(host().calls, testing::Not(testing::Contains("exitApp")));
    if (c.byKey) {
      press(settings.IsTv() ? Menu : Ok);
    } else {
      tapAt({10, 10});
    }
    advance();
    EXPECT_THAT(host().calls, testing::Contains("exitApp"));
    // The next pass enters a table again and expects no exitApp before its own tap, so this run of
    // the app ends here.
    quit();
  }
}

TEST_P(TableNoticesDZ, TheComingBoardIsPreviewedBelowTheBoardUntilTheNextHand) {
  Deal(*this);
  const auto deal = [this](Json preview) {
    Json record = Json::object({{"card1", "41"}, {"card2", "4d"}});
    // A null preview leaves the field out altogether, which differs from sending an empty array.
    if (!preview.isNull()) record.set("public_cards", preview);
    gamePeers<DezhouPeers>().dezhou.push(Code::DZ_SEND_CARD, record);
    advance(3);
  };
  auto& cards = Table().Core().cards;
  deal(Json::array({"1d", "39", "28", "11", "4c"}));
  ASSERT_EQ(cards._GMPublicCards.size(), 5U);
  for (int spot = 1; spot <= 5; ++spot) {
    const auto& face = cards._GMPublicCards[static_cast<std::size_t>(spot - 1)];
    ASSERT_TRUE(face);
    EXPECT_TRUE(uncovered(*face)) << "over the whole table, spot " << spot;
    const Vec2 at = face->worldBox().center();
    // Board spots are given in the space of the node that the stage draws on, so they are
    // converted to world space before being compared with the card's box.
    const Vec2 board = Table().Core().Stage().DrawOn().toWorld(cards.BoardSpot(spot));
    EXPECT_NEAR(at.x, board.x, 1) << spot;
    // World y grows upwards, so a positive difference of 460 puts the preview below the board.
    EXPECT_NEAR(board.y - at.y, 460, 1) << spot;
    EXPECT_GE(face->worldBox().bottom(), 0) << "on the screen";
  }
  EXPECT_EQ(cards._GMPublicCards[3]->_card, dz::CardCode("11"));
  picture("dz_board_preview");

  deal(Json::array({"21", "22", "23", "24", "25"}));
  ASSERT_EQ(cards._GMPublicCards.size(), 5U);
  EXPECT_EQ(cards._GMPublicCards[0]->_card, dz::CardCode("21"));
  // Counts the nodes on the screen and not the list, since cards dropped from the list could still
  // be showing.
  EXPECT_EQ(allShowing<dz::CardSpriteDZ>().size(), 5U) << "the first preview is gone";
  deal(Json());
  EXPECT_EQ(cards._GMPublicCards.size(), 5U) << "a deal without a preview keeps it";

  // A shorter preview shows the spots that it names; a code that is no card leaves its spot empty.
  deal(Json::array({"31", "99", "33"}));
  ASSERT_EQ(cards._GMPublicCards.size(), 2U);
  EXPECT_EQ(allShowing<dz::CardSpriteDZ>().size(), 2U);
  // The list closes up but the places do not: "33" is second in the list, at index 1, yet stands
  // at board spot 3 because "99" gave no card.
  for (const auto& [index, spot, code] :
       {std::tuple{0, 1, dz::CardCode("31")}, std::tuple{1, 3, dz::CardCode("33")}}) {
    const auto& face = cards._GMPublicCards[static_cast<std::size_t>(index)];
    ASSERT_TRUE(face);
    EXPECT_EQ(face->_card, code);
    const Vec2 board = Table().Core().Stage().DrawOn().toWorld(cards.BoardSpot(spot));
    EXPECT_NEAR(face->worldBox().center().x, board.x, 1) << spot;
  }
  picture("dz_board_preview_short");

  Play(*this, "script: the next hand");
  EXPECT_TRUE(cards._GMPublicCards.empty());
  EXPECT_TRUE(allShowing<dz::CardSpriteDZ>().empty());
}

TEST_P(TableNoticesDZ, AHandResumedOnTheUsersTurnLetsTheUserAct) {
  Deal(*this);
  Json hand = RunningHand();
  hand.set("turn_id", 1);
  hand.set("buttons", Json::object({{"call", Json::object({{"is_visible", true}, {"num", 100}})},
                                    {"raise", Json::object({{"is_visible", true}, {"num", 100}})},
                                    {"allin", Json::object({{"is_visible", true}, {"num", 9800}})},
                                    {"check", Json::object({{"is_visible", false}, {"num", 0}})},
                                    {"fold", Json::object({{"is_visible", true}, {"num", -1}})}}));
  // Coming back to the foreground asks for the running hand, so the answer must be ready before
  // the drop.
  gamePeers<DezhouPeers>().dezhou.answer(Code::DZ_ENTER_FOREGROUND, hand);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  DropInTheBackground(*this);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
  auto& core = Table().Core();
  EXPECT_EQ(core.cards._tableCards.size(), 3U);
  if (settings.IsTv()) {
    ASSERT_TRUE(onTop(dz::BoxDZ::CountdownTimerDZ));
    EXPECT_TRUE(shows("跟注"));
    EXPECT_FALSE(core.betting._countdownTimerOtherDZ);
    picture("dz_resumed_my_turn");
    press(Right);
    press(Ok);
    // Right turns to the raise and OK sends 200, where the plain call on the phone below sends
    // 100.
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET), std::vector{Num(200)});
  } else {
    EXPECT_FALSE(onTop(dz::BoxDZ::CountdownTimerDZ));
    ASSERT_TRUE(core.betting._countdownTimerOtherDZ) << "the ring at the user's seat";
    ASSERT_TRUE(showing("Button_m_call"));
    picture("dz_resumed_my_turn");
    tap("Button_m_call");
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET), std::vector{Num(100)});
  }
  // Resumed once more and left alone, the turn runs out after the seconds the snapshot gave.
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  DropInTheBackground(*this);
  // A television shows the user's turn as a box and a phone as a ring at the seat. The ring is
  // read through core after the second drop, so the resume must have kept the same table.
  const auto myTurnShows = [this, &core] {
    return settings.IsTv() ? onTop(dz::BoxDZ::CountdownTimerDZ)
                           : static_cast<bool>(core.betting._countdownTimerOtherDZ);
  };
  // The turn still shows after 5 seconds and is gone after 6.5, so its end lies between the two.
  // Running out sends no bet from the app.
  advance(5);
  EXPECT_TRUE(myTurnShows());
  advance(1.5);
  EXPECT_FALSE(myTurnShows());
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
}

}  // namespace
}  // namespace vorla::test
