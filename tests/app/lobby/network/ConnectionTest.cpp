/*
 * Tests the hall's and the game's connections over loopback against a scripted peer: signing,
 * reply states, delegates, framing, timeouts and the events they announce. The fixture subscribes
 * to those events and writes a word for each into one log, to which joined delegates add what they
 * receive. heard() runs the loop for a while and returns the log emptied, so a check sees just
 * what happened since the last one, in order.
 */
#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/core/Log.h"
#include "engine/input/EventBus.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSystem.h"
#include "peers/HallPeer.h"
#include "support/engine/ExpectedFault.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Passes on the result part of a reply; what onResult returns decides whether the message is
// claimed.
struct Delegate : NetworkDelegate {
  bool OnMessage(VorlaCommand, const Json& reply) override { return onResult(reply["result"]); }

  std::function<bool(const Json&)> onResult;
};

class ConnectionTest : public NetworkTest {
protected:
  ConnectionTest() {
    peers = {&server};
    // Client and peer must sign with the same salt, or the peer rejects the requests.
    settings->signSalt = HallPeer::SALT;
    record(VorlaEvent::CONNECT_SUCCESS, "connected");
    record(VorlaEvent::CONNECT_CLOSE, "closed");
    record(VorlaEvent::GAME_CONNECT_SUCCESS, "game connected");
    record(VorlaEvent::GAME_CONNECT_CLOSE, "game closed");
    record(VorlaEvent::GAME_CONNECT_FAILED, "game failed");
    record(VorlaEvent::SEND_MSG, "send");
    record(VorlaEvent::RECEIVE_MSG, "receive");
    record(VorlaEvent::GOLD_NOT_ENOUGH, "poor");
    listening.push_back(G_Events->subscribe(VorlaEvent::MSG_ERROR, [this](int state) {
      log.push_back(fmt::format("error {}", state));
    }));
  }

  void record(EventKey<> key, std::string entry) {
    listening.push_back(G_Events->subscribe(key, [=, this] { log.push_back(entry); }));
  }

  /// The delegate logs its name and each result, then asks `claims`.
  Delegate& join(
      std::string name, std::function<bool()> claims = [] { return false; }) {
    Delegate& delegate = delegates.emplace_back();
    // Copies the name and the claim, since both are parameters of join and the delegate is called
    // long after join has returned.
    delegate.onResult = [=, this](const Json& result) {
      log.push_back(name + result.textOr());
      return claims();
    };
    hall.AddNetworkDelegate(delegate);
    return delegate;
  }

  // Expects an empty log, because it checks that the connection brings "connected" and nothing
  // else. A failure here ends just this helper, not the test.
  void connect() {
    hall.Connect(LOOPBACK, server.port());
    ASSERT_THAT(heard(), ElementsAre("connected"));
  }

  std::vector<std::string> heard(Seconds duration = ROUND_TRIP) {
    run(duration);
    return std::exchange(log, {});
  }

  // Declared before the two networkers, so the settings are published before these are built and
  // stay so until they are gone.
  Published<Settings> settings{G_Settings};
  HallPeer server;
  VorlaNetworkMgr hall;
  GameNetworker game;
  // A deque keeps references to earlier elements valid when it grows at the back, and join hands
  // such references out.
  std::deque<Delegate> delegates;
  std::vector<Subscription> listening;
  std::vector<std::string> log;
};

TEST_F(ConnectionTest, RequestsAreSignedAndOnlyTheBlockingOnesAnnounced) {
  connect();
  // The quotes and the slash can be escaped in more than one way, so the signature has to match
  // the bytes really sent.
  const Json data = Json::object({{"name", "小\"明\"/"}, {"id", 7}});
  hall.SendMsg(CHANGE_NAME, data);
  EXPECT_THAT(heard(), ElementsAre("send", "receive"));
  // The false keeps the request from being announced as sent, but its reply still is. The heart
  // beat below announces neither.
  hall.SendMsg(ROTARY_TABLE, {}, false);
  EXPECT_THAT(heard(), ElementsAre("receive"));
  hall.SendMsg(HEART_BEAT);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_THAT(server.received(CHANGE_NAME), ElementsAre(data));
  EXPECT_THAT(server.received(HEART_BEAT), ElementsAre(Json::object()));

  const ExpectedFault noticed("bad signature");
  // Changes the client's salt alone, so the peer refuses the next request with state -27.
  settings->signSalt = "another";
  hall.SendMsg(LOGIN);
  EXPECT_THAT(heard(), ElementsAre("send", "receive", "error -27"));
}

TEST_F(ConnectionTest, OnlyTheNumberZeroIsSuccess) {
  connect();
  join("delegate");
  // The text "0" and the number 0.5 are both failures although they are reported as 0. A body
  // without a usable state counts as -999, and -24 has an event of its own.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"state":0})", "delegate"},  {R"({"state":-21})", "error -21"},
      {R"({"state":-24})", "poor"},    {R"({"state":"0"})", "error 0"},
      {R"({"state":0.5})", "error 0"}, {R"({"result":1})", "error -999"},
      {"\xFF not JSON", "error -999"}, {"[0]", "error -999"}};
  for (const auto& [body, outcome] : cases) {
    // An empty body goes ahead of each case and must bring no outcome: the two pushes together
    // leave one.
    server.pushBody(GET_MAIL, "");
    server.pushBody(GET_MAIL, body);
    EXPECT_THAT(heard(), ElementsAre("receive", outcome)) << body;
  }
}

TEST_F(ConnectionTest, DelegatesAreAskedInOrderUntilOneClaims) {
  connect();
  const Delegate& first = join("a");
  join("b", [] { return true; });
  join("c");
  server.push(MARQUEE, 1);
  // The second delegate claims the message, so the third is not asked.
  EXPECT_THAT(heard(), ElementsAre("a1", "b1"));

  hall.RemoveNetworkDelegate(first);
  // Removing a delegate twice is harmless. Of a, b, c the last moves into the gap, which leaves c,
  // b, and that is the order asked next.
  hall.RemoveNetworkDelegate(first);
  server.push(MARQUEE, 2);
  EXPECT_THAT(heard(), ElementsAre("c2", "b2"));
}

TEST_F(ConnectionTest, ADelegateThatFailsOrRemovesAnotherHarmsNoLaterFrame) {
  connect();
  join("a", [this] {
    // For the first push the log holds just "a1", so this fails and b is not asked. For the second
    // it holds two entries, and b is removed before its turn. So b logs nothing, and the failure
    // does not stop the second frame.
    expect(log.size() > 1, "invalid msg");
    hall.RemoveNetworkDelegate(delegates[1]);
    return false;
  });
  join("b");
  const ExpectedFault invalid("invalid msg");
  server.push(MARQUEE, 1);
  server.push(MARQUEE, 2);
  EXPECT_THAT(heard(), ElementsAre("a1", "a2"));
}

TEST_F(ConnectionTest, ConnectingFromInsideTheReaderDropsTheRestOfTheOldStream) {
  connect();
  join("got ", [this] {
    // True on the first connection only, so the delegate reconnects once. The second push belongs
    // to the old stream and must not reach it.
    if (server.connectionCount() == 1) hall.Connect(LOOPBACK, server.port());
    return true;
  });
  server.push(MARQUEE, 1);
  server.push(MARQUEE, 2);
  EXPECT_THAT(heard(), ElementsAre("got 1", "connected"));

  // Leaves a frame begun but not finished. Those bytes must not be joined to the next connection's
  // stream, whose frame then comes in byte by byte.
  server.write("cut");
  server.drop();
  EXPECT_THAT(heard(), ElementsAre("closed"));
  connect();
  server.trickle(1);
  server.push(MARQUEE, 3);
  EXPECT_THAT(heard(1), ElementsAre("got 3"));
}

TEST_F(ConnectionTest, AnImpossibleLengthClosesTheConnection) {
  connect();
  server.push(GET_MAIL);
  // Text where a frame should start gives a length that cannot be right. The whole frame before it
  // is still handed on.
  server.write("HTTP/1.1 400 Bad Request");
  EXPECT_THAT(heard(), ElementsAre("receive", "closed"));
  EXPECT_FALSE(server.isConnected());
}

TEST_F(ConnectionTest, AFloodIsHandedOnAFewFramesAtATimeInOrder) {
  connect();
  join("", [] { return true; });
  constexpr int PUSHES = 3000;
  for (int index = 0; index < PUSHES; ++index) {
    server.push(MARQUEE, index);
  }
  std::vector<std::string> all;
  std::size_t most = 0;
  // Steps frame by frame instead of calling heard, to see how many messages one frame hands on. At
  // 64 a frame, 3000 take at least 47 frames, so 120 leave room.
  for (int frame = 0; frame < 120; ++frame) {
    settleIo(peers);
    G_Director->step();
    most = std::max(most, log.size());
    all.insert(all.end(), log.begin(), log.end());
    log.clear();
  }
  ASSERT_EQ(all.size(), PUSHES);
  EXPECT_EQ(all.front(), "0");
  EXPECT_EQ(all.back(), std::to_string(PUSHES - 1));
  EXPECT_LE(most, 64);
}

TEST_F(ConnectionTest, ARequestLeftUnansweredDropsItsConnection) {
  HallPeer gameServer;
  peers.push_back(&gameServer);
  connect();
  game.Connect(LOOPBACK, gameServer.port());
  EXPECT_THAT(heard(), ElementsAre("game connected"));

  // A reply of its code ends the wait, and a push of another code does not.
  server.stall(GET_MAIL);
  gameServer.stall(GET_MAIL);
  hall.SendMsg(GET_MAIL);
  hall.SendMsg(GET_USER_INFO);
  game.SendMsg(GET_MAIL);
  // Three requests go out, but only GET_USER_INFO gets a reply, and that does not end the wait for
  // GET_MAIL.
  EXPECT_THAT(heard(20), ElementsAre("send", "send", "send", "receive"));
  server.push(PLAYER_CHANGE);
  EXPECT_THAT(heard(9), ElementsAre("receive"));
  // Nothing closed in the first 29 seconds, and both connections do by 30.2, so the push at 20 did
  // not start the wait again.
  EXPECT_THAT(heard(1.2), ElementsAre("closed", "game closed"));

  // Nor does it outlive a reconnection.
  connect();
  hall.SendMsg(GET_MAIL);
  EXPECT_THAT(heard(), ElementsAre("send"));
  // The server still withholds the answer, but the new connection has forgotten the request, so 31
  // seconds pass without a close.
  connect();
  EXPECT_THAT(heard(31), IsEmpty());
}

TEST_F(ConnectionTest, EveryUseOfADeadConnectionAnnouncesAClose) {
  hall.Disconnect();
  hall.SendMsg(LOGIN);
  // One close for Disconnect and one for SendMsg, though there was no connection yet.
  EXPECT_THAT(heard(), ElementsAre("closed", "closed"));
  connect();
  connect();
  hall.Disconnect();
  hall.Disconnect();
  hall.SendMsg(LOGIN);
  // One for the live connection, one for the second Disconnect and one for the request, which is
  // not announced as sent and does not reach the server.
  EXPECT_THAT(heard(10), ElementsAre("closed", "closed", "closed"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ConnectionTest, AKickOutSilencesOneClose) {
  connect();
  hall.SetIsKickOut();
  server.drop();
  EXPECT_THAT(heard(), IsEmpty());
  // The drop has used up the silence, so this close is announced again.
  hall.Disconnect();
  EXPECT_THAT(heard(), ElementsAre("closed"));

  hall.SetIsKickOut();
  // A new connection ends the silence as well, before a close has used it.
  connect();
  server.drop();
  EXPECT_THAT(heard(), ElementsAre("closed"));
}

TEST_F(ConnectionTest, OnlyTheGameConnectionReportsAFailedConnectEvenIfItRetriesAtOnce) {
  server.refuseConnections();
  hall.Connect(LOOPBACK, server.port());
  EXPECT_THAT(heard(4), ElementsAre("closed"));

  // Connects again from inside the close announcement, before the failure is announced. The
  // failure of the first attempt must still follow.
  const auto retrying = G_Events->subscribe(VorlaEvent::GAME_CONNECT_CLOSE,
                                            [this] { game.Connect(LOOPBACK, server.port()); });
  game.Connect(LOOPBACK, server.port());
  EXPECT_THAT(heard(4), ElementsAre("game closed", "game failed"));
  server.refuseConnections(false);
  EXPECT_THAT(heard(), ElementsAre("game connected"));
  server.drop();
  EXPECT_THAT(heard(), ElementsAre("game closed", "game connected"));
}

TEST_F(ConnectionTest, OfflineOnlyTheHallIsAnsweredInPlace) {
  struct Responder : OfflineResponder {
    MOCK_METHOD(void, Answer, (VorlaCommand, const Json&), (override));
  };
  auto responder = std::make_unique<Responder>();
  // Set before the move below, which leaves this pointer empty. The hall's request must reach the
  // responder exactly once.
  EXPECT_CALL(*responder, Answer(DDZ_SIGN_IN, Json(7)));
  hall.SetOfflineResponder(std::move(responder));
  settings->GLOBAL_ISDANJI = true;

  hall.SendMsg(DDZ_SIGN_IN, 7);
  game.SendMsg(DDZ_SIGN_IN, 7);
  // The game's request is not answered in place: it finds no connection and announces a close.
  EXPECT_THAT(heard(), ElementsAre("game closed"));
}

TEST_F(ConnectionTest, TheLogHasCodesButNoBodies) {
  connect();
  const std::string path = writable.path() + "/log.txt";
  openLogFile(path);
  server.answer(PODIUM_INFO, "13800001111");
  hall.SendMsg(PODIUM_INFO, Json::object({{"phone", "13800001111"}}));
  run();
  // Closed before it is read back, so that everything logged is in the file.
  closeLogFile();
  // The code shows that the exchange was logged at all. The number stood in both the request and
  // the reply, so neither body may have been written.
  EXPECT_THAT(readFile(path).value(), AllOf(HasSubstr("100042"), Not(HasSubstr("13800001111"))));
}

}  // namespace
}  // namespace vorla::test
