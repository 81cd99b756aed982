/*
 * Cuts, refuses or stalls the Hold'em connection at different moments and checks what the client
 * does next. A drop in the hall asks the lobby server for a new token and sends DZ_RELOGIN, a drop
 * during loading repeats DZ_LOGIN with the token it has, and a drop after leaving or being kicked
 * starts nothing. Repeated failures end in a box that leads to the lobby. EnterHall clears both
 * request logs, so the tests count from the hall onwards.
 */
#include "app/dezhou/VorlaModuleMgrDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;

// Has an ASCII comma, unlike the full-width one in the message of the last test.
constexpr const char* LIMIT_TEXT = "游戏连接失败,回到大厅后您可以再尝试";

class ReconnectDZ : public DeviceTest {
protected:
  void EnterHall() {
    enterLobby();
    server.forgetRequests();
    chooseCell("List_games", 1);
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
    advance(1);
    server.forgetRequests();
    // Requests are forgotten but connections are not: connectionCount still includes the first
    // one, which is why later tests expect 1 where no reconnect took place.
    gamePeers<DezhouPeers>().dezhou.forgetRequests();
  }

  bool InLobby() {
    return waitUntil([] { return static_cast<bool>(showing("List_games")); });
  }
};
VORLA_ON_BOTH_DEVICES(ReconnectDZ);

TEST_P(ReconnectDZ, ADropInTheHallLogsInAgainWithAFreshTokenAndKeepsTheHall) {
  EnterHall();
  gamePeers<DezhouPeers>().dezhou.drop();
  // DZ_DATA_INTERACTION follows a login, and the log was empty before the drop, so its arrival
  // shows that the new login was accepted.
  ASSERT_TRUE(waitUntil([this] {
    return !gamePeers<DezhouPeers>().dezhou.received(Code::DZ_DATA_INTERACTION).empty();
  }));
  advance();
  // Comparing the whole list also proves that the token was asked for once.
  EXPECT_EQ(server.received(VorlaCommand::ENTER_GAME), std::vector{Json::object({{"gtype", 2}})});
  ASSERT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_RELOGIN).size(), 1U);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_RELOGIN)[0]["token"],
            Json(DezhouPeer::TOKEN));
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGIN).empty());
  EXPECT_EQ(server.received(VorlaCommand::LITTLE_GAME_LOAD_COMPLETE).size(), 1U);
  EXPECT_TRUE(showing("Button_quick_start"));
  EXPECT_FALSE(isBlocked());
}

TEST_P(ReconnectDZ, ADropWithARequestPendingFreesTheKeysAtOnce) {
  EnterHall();
  // With the reply held back the request stays pending, which is what blocks the keys.
  gamePeers<DezhouPeers>().dezhou.stall(Code::DZ_FAST_ENTER);
  choose("Button_quick_start", 0.1);
  EXPECT_TRUE(isBlocked());
  // No reply will come on a connection that has gone, and none on the next while it is not up.
  gamePeers<DezhouPeers>().dezhou.refuseConnections();
  gamePeers<DezhouPeers>().dezhou.drop();
  advance();
  EXPECT_FALSE(isBlocked());
}

TEST_P(ReconnectDZ, TenFailedAttemptsOfferTheWayBackOnce) {
  EnterHall();
  gamePeers<DezhouPeers>().dezhou.refuseConnections();
  gamePeers<DezhouPeers>().dezhou.drop();
  // Allows 60 seconds, as the attempts are spaced out and take far longer than a normal wait.
  ASSERT_TRUE(waitUntil([] { return shows(LIMIT_TEXT); }, 60));
  // Longer than the gap of four seconds between attempts, so one more attempt or a second box
  // would show up in the count.
  advance(5);
  EXPECT_EQ(boxCount(), 1U);
  picture("dz_reconnect_limit");
  choose("Button_confirm");
  EXPECT_TRUE(InLobby());
}

TEST_P(ReconnectDZ, AttemptsAreFourSecondsApartWhetherRefusedOrClosedAtOnce) {
  // Refused, each attempt ends in a close and a failure, which both count; accepted and closed at
  // once, as by a server that restarts behind its listener, in a close alone.
  for (const bool hangsUp : {false, true}) {
    EnterHall();
    auto& dezhou = gamePeers<DezhouPeers>().dezhou;
    // Long enough after the first connection for its drop to be met at once.
    advance(4);
    hangsUp ? dezhou.hangUpOnConnect() : dezhou.refuseConnections();
    // The count runs on through both passes of the loop, so the difference is what matters.
    const int before = dezhou.connectionCount();
    const std::int64_t dropped = G_Clock->frame();
    dezhou.drop();
    ASSERT_TRUE(waitUntil([] { return shows(LIMIT_TEXT); }, 60)) << hangsUp;
    const double seconds = static_cast<double>(G_Clock->frame() - dropped) * FRAME_TIME;
    // Closed at once, ten connections have nine gaps of 4 s between them, which gives 36 s.
    // Refused, the limit comes sooner because an attempt counts twice: 20 s, or five gaps. The
    // tolerance of 1.5 s is under half a gap, so one attempt more or less fails.
    EXPECT_NEAR(seconds, hangsUp ? 36 : 20, 1.5) << hangsUp;
    // A refused attempt does not reach the peer's count, hence 0.
    EXPECT_EQ(dezhou.connectionCount() - before, hangsUp ? 10 : 0);
    // Both switches go back and the app quits, since the next pass enters the hall anew and needs
    // a peer that accepts.
    dezhou.hangUpOnConnect(false);
    dezhou.refuseConnections(false);
    quit();
  }
}

TEST_P(ReconnectDZ, ADropWhileLoadingLogsInAgainWithTheFirstToken) {
  enterLobby();
  server.forgetRequests();
  // Holds loading between the login and the hall, so that the drop falls in that gap.
  gamePeers<DezhouPeers>().dezhou.stall(Code::DZ_DATA_INTERACTION);
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([this] {
    return !gamePeers<DezhouPeers>().dezhou.received(Code::DZ_DATA_INTERACTION).empty();
  }));
  gamePeers<DezhouPeers>().dezhou.drop();
  ASSERT_TRUE(waitUntil(
      [this] { return gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGIN).size() == 2; }));
  // Resumed only after the second login has arrived; from here loading can finish.
  gamePeers<DezhouPeers>().dezhou.resume(Code::DZ_DATA_INTERACTION);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  // One ENTER_GAME for two logins: the second used the token of the first.
  EXPECT_EQ(server.received(VorlaCommand::ENTER_GAME).size(), 1U);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_RELOGIN).empty());
}

TEST_P(ReconnectDZ, ARefusedLoginLeavesTheLoadingBarByItsBoxOrByBack) {
  for (const bool byBack : {true, false}) {
    enterLobby();
    gamePeers<DezhouPeers>().dezhou.answer(Code::DZ_LOGIN, Json::object({{"msg", "服务器维护中"}}));
    chooseCell("List_games", 1);
    ASSERT_TRUE(waitUntil([] { return shows("服务器维护中"); }));
    advance(1);
    // The bar stays full beneath the box, so leaving has to take down both.
    EXPECT_TRUE(shows("正在载入...100%"));
    byBack ? press(Back) : choose("Button_confirm");
    EXPECT_TRUE(InLobby()) << byBack;
    // Undone for the second pass, which sets the refusal again after its own enterLobby.
    gamePeers<DezhouPeers>().dezhou.restore(Code::DZ_LOGIN);
    quit();
  }
}

TEST_P(ReconnectDZ, AServerThatClosesAfterTheWayOutIsNotEnteredAgain) {
  EnterHall();
  press(Back);
  // The short wait keeps the hall on its way out, so that the drop lands before the lobby is back.
  choose("Button_confirm", 0.1);
  // The server closes while the hall's buttons slide out.
  gamePeers<DezhouPeers>().dezhou.drop();
  EXPECT_TRUE(InLobby());
  // Leaves time for a late reconnect to show itself before the counts are read.
  advance(3);
  EXPECT_TRUE(server.received(VorlaCommand::ENTER_GAME).empty());
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.connectionCount(), 1);
  EXPECT_TRUE(showing("List_games"));
}

TEST_P(ReconnectDZ, AServerThatClosesAfterAKickIsNotEnteredAgain) {
  EnterHall();
  // The kick has to come before the drop: a drop alone would start a reconnect.
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_KICKED_OUT,
                                       Json::object({{"msg", "你已在别处登录"}}));
  gamePeers<DezhouPeers>().dezhou.drop();
  advance(3);
  EXPECT_TRUE(server.received(VorlaCommand::ENTER_GAME).empty());
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.connectionCount(), 1);
}

TEST_P(ReconnectDZ, AnEnterReplyWithoutAServerSaysSoAndReturnsToTheLobby) {
  enterLobby();
  server.answerWhen(VorlaCommand::ENTER_GAME, Json::object({{"gtype", 2}}),
                    Json::object({{"gtype", 2}, {"ip", ""}, {"port", 0}}));
  // A short wait, so the message is looked for before the return to the lobby is awaited.
  chooseCell("List_games", 1, 0.8);
  EXPECT_TRUE(shows("游戏连接失败，请稍后再试"));
  EXPECT_TRUE(InLobby());
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.connectionCount(), 0);
}

}  // namespace
}  // namespace vorla::test
