/*
 * Runs the whole hall against a test server whose link is slow, dropped, stalled, flooded or fed
 * with rubbish, and checks what the player sees. A test enters the lobby, disturbs the link
 * through the server, steps time with advance, and looks at the boxes, the user data and the
 * requests that arrived. Several end by pressing Back and finding the exit box, which proves that
 * keys reach the lobby again.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/scene/Director.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
using enum VorlaCommand;
using testing::Contains;

constexpr std::string_view CONNECTION_LOST = "服务器连接已断开";

using HallLink = HallTest;

const VorlaUserData& user() {
  return G_VorlaAllData->GetUserData();
}

// Builds a change notice with an empty old record and a single new field, so that a test can tell
// which value the notice brought.
Json change(std::string_view field, int value) {
  return Json::object({{"old", Json::object()}, {"new", Json::object().set(field, value)}});
}

TEST_F(HallLink, ALoginByteByByteAndTwoPushesInOneWriteAllTakeEffect) {
  server.trickle(1);
  start();
  // Polled from the first frame, when the main manager may not exist yet, so the pointer is tested
  // before the user data is read.
  const auto loggedIn = [] { return G_VorlaMainMgr && user().HasUserInfo(); };
  // One byte a frame would outlast the watchdog with the whole record.
  server.answer(LOGIN, Json::object({{"id", "7"}, {"nickname", "小红"}}));
  ASSERT_TRUE(waitUntil(loggedIn, 20));
  // Back to whole writes, so that the two pushes can arrive together and the reader has to take
  // them apart.
  server.trickle({});
  server.push(PLAYER_CHANGE, change("gold", 55));
  server.push(TICKET_CHANGE_NOTICE, change("ticket", 66));
  advance(2);

  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOBBY);
  EXPECT_EQ(user().GetUserInfo().nickname, "小红");
  EXPECT_EQ(user().GetGold(), 55);
  EXPECT_EQ(user().GetTicket(), 66);
}

TEST_F(HallLink, ADropShowsOneBoxAndRetryingLogsInAgain) {
  enterLobby();
  server.drop();
  advance();
  // A request on the dead link announces the loss again, which must not stack a second box.
  G_VorlaNetworkMgr->SendMsg(GET_MAIL_LIST);
  EXPECT_EQ(boxCount(), 1);
  EXPECT_TRUE(shows(CONNECTION_LOST));
  picture("reconnect");

  choose("Button_left", 2);
  ASSERT_EQ(server.received(RE_LOGIN).size(), 1);
  EXPECT_EQ(server.received(RE_LOGIN)[0]["uid"], "70001");

  // Connecting over a live connection must not start a second heartbeat.
  G_VorlaNetworkMgr->Connect(LOOPBACK, server.port());
  advance(1);
  server.forgetRequests();
  advance(30);
  // Three beats in 30 seconds come from one timer. A second one, started by the extra Connect,
  // would about double the count.
  EXPECT_EQ(server.received(HEART_BEAT).size(), 3);
  press(Back);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_LOGOUT));
}

TEST_F(HallLink, ALossJustAfterReturningToTheForegroundIsMendedSilently) {
  enterLobby();
  // The drop follows directly on this event. The hall then logs in again by itself, without asking
  // through a box.
  G_Events->dispatch(APP_ENTER_FOREGROUND_EVENT);
  server.drop();
  advance(2);
  EXPECT_EQ(boxCount(), 0);
  EXPECT_EQ(server.received(RE_LOGIN).size(), 1);
}

TEST_F(HallLink, AnUnansweredRequestBlocksInputUntilTheReconnectBox) {
  enterLobby();
  // Leaves the request of the first Back without an answer. The second Back and the tap on the
  // exit box must then have no effect.
  server.stall(LOGOUT);
  press(Back);
  press(Back);
  tap("Button_play", 28);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_LOGOUT));
  picture("waiting");

  advance(1.5);
  EXPECT_TRUE(shows(CONNECTION_LOST));
  // The reconnect box has to lift the block, or its own buttons could not be worked.
  EXPECT_FALSE(isBlocked());
  // Ok takes the answer focused first, which exits, while Button_left would log in again.
  press(Ok);
  EXPECT_THAT(host().calls, Contains("exitApp"));
}

TEST_F(HallLink, ARefusalShowsItsTextAndAKickOutItsBoxAlone) {
  enterLobby();
  server.refuse(GET_MAIL, -21);
  G_VorlaNetworkMgr->SendMsg(GET_MAIL);
  advance(1);
  EXPECT_EQ(textOf("Text_tips"), "邮件不存在");
  picture("tips");
  // The tip goes by itself, within 3 seconds of the request.
  advance(2);
  EXPECT_EQ(boxCount(), 0);

  server.push(KICK_USER_OUT);
  // The drop after the kick out must not add the box of a lost connection, even 15 seconds later.
  server.drop();
  advance(15);
  EXPECT_TRUE(shows("当前账号已经在其他设备登录"));
  EXPECT_FALSE(shows(CONNECTION_LOST));
  picture("logged_in_elsewhere");
}

TEST_F(HallLink, AnUnansweredRequestAfterAKickOutDoesNotBlockForEver) {
  enterLobby();
  server.push(KICK_USER_OUT);
  advance();
  server.stall(GET_MAIL);
  G_VorlaNetworkMgr->SendMsg(GET_MAIL);
  EXPECT_TRUE(isBlocked());
  // No reconnect box comes after a kick out to lift the block, so the unanswered request has to
  // lift it when its wait is over.
  advance(31);
  EXPECT_FALSE(isBlocked());
}

TEST_F(HallLink, AFloodOfBoxesShowsTheNewestFewAndEachTextOnce) {
  enterLobby();
  const auto message = [](std::string text) { return Json::object({{"msg", std::move(text)}}); };
  for (int index = 0; index < 300; ++index) {
    // Every third push repeats one text, 100 of the 300. The last index, 299, leaves 2 when
    // divided by 3, so the newest tip has a text of its own.
    server.push(DROP_DOWN_TIPS, message(index % 3 == 0 ? "同一条" : std::to_string(index)));
  }
  for (const char* text : {"甲", "乙", "甲"}) {
    server.push(ONE_BTN_GENERAL_TIPS, message(text));
  }
  // With two different short texts above, this one of 4 * 1048576 = 4194304 bytes makes three
  // boxes from four pushes. Its label must be cut to less than 5000 bytes.
  server.push(ONE_BTN_GENERAL_TIPS, message(std::string(4 << 20, 'x')));
  advance(1);

  std::map<BoxType, int> kinds;
  for (const auto& box : MsgBoxMgr().GetShowingBoxes()) {
    ++kinds[box->GetType()];
  }
  EXPECT_EQ(kinds[BOX_TYPE::MB_TIPS], 3);
  EXPECT_TRUE(shows("299"));
  EXPECT_EQ(kinds[BOX_TYPE::MB_ONE_BUTTON], 3);
  EXPECT_TRUE(shows("甲") && shows("乙"));
  EXPECT_LT(textOf("Text_detail").size(), 5000);

  // Then the keys reach the lobby again.
  advance(3);
  // The tips have gone by now, but the three one-button boxes wait to be confirmed one after the
  // other.
  for (int boxes = 0; boxes < 3; ++boxes) {
    choose("Button_confirm");
  }
  press(Back);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_LOGOUT));
}

TEST_F(HallLink, RubbishLeavesTheHallUsable) {
  enterLobby();
  server.pushBody(GET_USER_INFO, "\xFF not JSON");
  advance();
  EXPECT_TRUE(shows("未知错误"));
  // These bodies report success but carry no result. None of them may overwrite the user's record,
  // so the nickname stays.
  for (const VorlaCommand code : {LOGIN, GET_ROOM_LIST, GAME_RESULT, PLAYER_CHANGE, CHANGE_NAME}) {
    server.pushBody(code, R"({"state":0})");
  }
  advance(3);
  EXPECT_EQ(user().GetUserInfo().nickname, "小明");

  // The length is passed along because the bytes contain zeros, at which a plain C string would
  // end. The link is lost after this, and Button_left logs in again.
  server.write(std::string_view("\x7F\xFF\xFF\xFF\0\0\0\1", 8));
  advance();
  choose("Button_left", 2);
  press(Back);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_LOGOUT));
}

}  // namespace
}  // namespace vorla::test
