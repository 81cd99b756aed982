/*
 * Runs the proxy against a scripted peer on the loopback address, or against its offline game, and
 * checks the events it raises and the requests it builds. The Hub fixture boots the hall, records
 * changes of the connection and keeps its listeners for the length of a test. One derived fixture
 * feeds the events into the table and player models and answers its own turns, so a whole hand is
 * played; the other switches to offline play. Events arrive while time advances, except offline,
 * where requests are answered at once.
 */
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/models/PlayerModel.h"
#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/services/HeartBeatRPCService.h"
#include "app/doudizhu/services/LoginRPCService.h"
#include "app/doudizhu/services/PropsRPCService.h"
#include "app/doudizhu/services/SytemRPCService.h"
#include "app/lobby/common/VorlaEvent.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "peers/doudizhu/PlainPlayer.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace ddz;
using namespace std::string_view_literals;
using enum ConnectionState;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Network = Events::Network;

// The text must be valid JSON, as value() is called on the parse result without a check.
Json json(std::string_view text) {
  return Json::parse(text).value();
}

class Hub : public HallTest {
protected:
  Hub() {
    boot();
    record(Network::StatusChange, states);
  }

  // Time has to advance before the outcome of the connection is seen.
  void connect() {
    G_RPCProxy->connect(LOOPBACK, gamePeers<DoudizhuPeers>().doudizhu.port());
    advance();
  }

  template <class Payload, class Handler>
  void on(EventKey<Payload> event, Handler handler) {
    // The subscription is kept as a member. Dropped here, it would end the listening at once.
    _listeners.push_back(G_RPCProxy->addEventListener(event, std::move(handler)));
  }

  template <class Payload>
  void record(EventKey<Payload> event, std::vector<Payload>& payloads) {
    // The vector is held by reference, so it must exist whenever the event can still be raised.
    on(event, [&payloads](const Payload& payload) { payloads.push_back(payload); });
  }

  /// Notes the names of these events in `raised`.
  template <class... Keys>
  void watch(Keys... events) {
    (on(events, [this, events] { raised.push_back(events.name); }), ...);
  }

  std::vector<ConnectionState> states;
  std::vector<std::string_view> raised;

private:
  std::vector<Subscription> _listeners;
};

/// Follows a game in the models as a table would, and plays the first hint.
class HubWithModels : public Hub {
protected:
  HubWithModels() {
    // A login result leads straight to the start request, so a test needs to send no more than the
    // login.
    on(Network::FDResult, [] { G_RPCProxy->sendRequest(GameRPCService::startGame()); });
    on(Network::JoinQueueResult, [this] { table.joinedQueue(); });
    on(Network::GameReady, [this](const TableSeating& seating) { seat(seating); });
    on(Network::DispatchCard, [this](const DealInfo& deal) {
      hand = deal.myCard;
      table.dispatchCards();
    });
    on(Network::CallLordTurn, [this](SeatId seat) {
      players[seat].decideCallLord();
      // electLord() runs at each seat's turn to call; the model ignores the repeats, so the phase
      // is announced once.
      table.electLord();
      if (seat == mine) G_RPCProxy->sendRequest(GameRPCService::callLord(true));
    });
    on(Network::CallLordResult, [this](LordDecision it) { players[it.seat].callLord(it.yes); });
    on(Network::GrabLordTurn, [this](SeatId seat) { players[seat].decideGrabLord(); });
    on(Network::GrabLordResult, [this](LordDecision it) { players[it.seat].grabLord(it.yes); });
    on(Network::ConfirmedLord, [this](const LordInfo& lord) { confirm(lord); });
    on(Network::SendCardTurn, [this](SeatId seat) { startTurn(seat); });
    on(Network::PlayerSendCard, [this](const PlayedCards& play) { follow(play); });
    on(Network::PlayerNotSendCard, [this](SeatId seat) { players[seat].giveupSendCard(); });
    on(Network::GameOver, [this](const SettlementRecord& record) { settle(record); });
  }

  TableModel table;
  PerSeat<PlayerModel> players;
  SeatId mine{};
  Cards hand;
  std::size_t cardsSeen = 0;

private:
  void seat(const TableSeating& seating) {
    mine = seating.seatId;
    for (const SeatId seat : ALL_SEATS) {
      players[seat].nickname = seating.players[seat].nickname;
      players[seat].ready();
    }
    table.ready();
  }

  void confirm(const LordInfo& lord) {
    // The hand is taken anew from this message, not put together from the deal and the landlord
    // cards.
    hand = lord.myCard;
    table.confirmedLord();
    for (PlayerModel& player : players) {
      // Certification comes before waiting for all three, the landlord included, before the first
      // turn is given out.
      player.selfCertified();
      player.wait();
    }
  }

  void startTurn(SeatId seat) {
    players[seat].myturn();
    table.startPlay();
    if (seat != mine) return;
    // If the last play was the player's own, the others have passed and the choice is free, so an
    // empty set is given as the play to beat. An empty choice is sent as a pass.
    const Cards play = PlainPlayer::choose(hand, _last.callId == mine ? Cards() : _last.sendCards);
    G_RPCProxy->sendRequest(play.empty() ? GameRPCService::giveupSendCard()
                                         : GameRPCService::sendCard(play));
  }

  void follow(const PlayedCards& play) {
    _last = play;
    cardsSeen += play.sendCards.size();
    for (const CardCode card : play.sendCards) {
      // Runs for the plays of all seats. Cards played by others are not in the hand, so erasing
      // them changes nothing.
      std::erase(hand, card);
    }
    players[play.callId].sendedCard();
  }

  void settle(const SettlementRecord& record) {
    for (const SeatId seat : ALL_SEATS) {
      record[seat].isWinner ? players[seat].win() : players[seat].lose();
      // Cards still held at the end join those already played. If none is lost or doubled, the sum
      // is the full deck.
      cardsSeen += record[seat].cards.size();
    }
    table.balance();
  }

  PlayedCards _last;
};

TEST_F(HubWithModels, AWholeHandInOddPiecesWalksTheModels) {
  using enum TableState;
  std::vector<TableState> phases;
  const auto changes =
      table.CHANGE_STATE_EVENT.connect([&](TableState, TableState to) { phases.push_back(to); });
  connect();
  // The server's data comes in pieces of 7, so messages are cut at odd places and must be put
  // together again before they are read.
  gamePeers<DoudizhuPeers>().doudizhu.trickle(7);
  G_RPCProxy->sendRequest(LoginRPCService::bindingFD(10001, DoudizhuPeer::PASSWORD));

  ASSERT_TRUE(waitUntil([&] { return table.getState() == balance; }, 200));
  EXPECT_THAT(phases, ElementsAre(joined, ready, dispatching, electinglord, lordconfirmed, playing,
                                  balance));
  EXPECT_EQ(cardsSeen, CardCode::DECK_SIZE);
  EXPECT_EQ(players[SeatId::Zero].nickname, "王阿姨");
  for (const PlayerModel& player : players) {
    EXPECT_THAT(player.getState(), testing::AnyOf(PlayerState::winner, PlayerState::looser));
  }
}

TEST_F(Hub, WhatCannotBeUnderstoodIsDroppedAndHarmsNothing) {
  watch(Network::SendCardTurn, Network::PlayerSendCard, Network::DispatchCard, Network::GameReady,
        Network::CallLordResult, Network::ConfirmedLord, Network::GameOver, Network::Notice,
        Network::HeartBeatResult);
  connect();
  // The body is well formed in these four, so it is the command number that must be turned down.
  for (const std::uint32_t command : {2u, 7u, 11u, 0xFFFFFFFFu}) {
    gamePeers<DoudizhuPeers>().doudizhu.pushBody(command, R"({"code": 0})");
  }
  // Broken in different ways: no JSON object, missing fields, seats outside 0 to 2, a play of no
  // cards or of the same card twice, a deal of one card, two landlord cards instead of three, a
  // settlement for unknown seats, two players in seat 1.
  for (const auto body : {
           "not JSON"sv,
           "[1009]"sv,
           R"({"data": {"callId": 1}})"sv,
           R"({"code": 1002})"sv,
           R"({"code": 1009})"sv,
           R"({"code": 1009, "data": {"callId": 3}})"sv,
           R"({"code": 1009, "data": {"callId": -1}})"sv,
           R"({"code": 1017, "data": {"callId": 1, "sendCards": []}})"sv,
           R"({"code": 1017, "data": {"callId": 1, "sendCards": ["5e"]}})"sv,
           R"({"code": 1017, "data": {"callId": 1, "sendCards": ["13", "13"]}})"sv,
           R"({"code": 1005, "data": {"myCard": ["13"]}})"sv,
           R"({"code": 1006, "data": {"beLordId": 1, "beLordInfo": 0}})"sv,
           R"({"code": 1007, "data": {"lordId": 1, "lordCard": ["13", "14"]}})"sv,
           R"({"code": 1014, "data": {}})"sv,
           R"({"code": 1014, "data": {"isWinner": {"3": 1, "7": 0}, "total": {"3": 9}}})"sv,
           R"({"code": 1014, "data": {"isWinner": [], "total": [1, 2, 3]}})"sv,
           R"({"code": 1004, "data": {"isNewGame": 0, "seatId": 0,
               "0": {"seatId": 0}, "1": {"seatId": 1}, "2": {"seatId": 1}}})"sv,
       }) {
    gamePeers<DoudizhuPeers>().doudizhu.pushBody(DoudizhuPeer::Game, body);
  }
  // A heartbeat that still gets its answer shows that the connection outlived all of the above.
  G_RPCProxy->sendRequest(HeartBeatRPCService::keepalive());
  advance();
  EXPECT_THAT(raised, ElementsAre("heart_beat_result"));
  EXPECT_THAT(states, ElementsAre(StateNormal));
}

TEST_F(Hub, AnImpossibleLengthEndsTheConnectionAfterTheFramesBeforeIt) {
  watch(Network::HeartBeatResult);
  // The sv suffix keeps the zero bytes, where a plain C string would end at the first. Read with
  // the high byte first, the lengths are 12, 1,048,577 and 4,294,967,295.
  for (const auto length : {"\0\0\0\x0C"sv, "\0\x10\0\x01"sv, "\xFF\xFF\xFF\xFF"sv}) {
    connect();
    gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::HeartBeat, 0);
    gamePeers<DoudizhuPeers>().doudizhu.write(length);
    // This heartbeat follows the bad length and must not be heard; the one sent before it must.
    gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::HeartBeat, 0);
    advance();
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(StateNormal, StateInterrupt));
    EXPECT_THAT(std::exchange(raised, {}), ElementsAre("heart_beat_result"));
    EXPECT_FALSE(gamePeers<DoudizhuPeers>().doudizhu.isConnected());
  }
}

TEST_F(Hub, ReportsEachChangeOfTheConnection) {
  connect();
  // A second connect closes the open connection first, which gives StateClosed between two
  // StateNormal. The drop then gives StateInterrupt, and the refused attempt StateUnuseable.
  connect();
  gamePeers<DoudizhuPeers>().doudizhu.drop();
  advance();
  gamePeers<DoudizhuPeers>().doudizhu.refuseConnections();
  connect();
  advance(5);
  EXPECT_THAT(states,
              ElementsAre(StateNormal, StateClosed, StateNormal, StateInterrupt, StateUnuseable));
}

TEST_F(Hub, AListenerThatReconnectsHearsNothingMoreOfTheOldConnection) {
  watch(Network::HeartBeatResult);
  on(Network::ContinueGame,
     [this] { G_RPCProxy->connect(LOOPBACK, gamePeers<DoudizhuPeers>().doudizhu.port()); });
  connect();
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Game, 1010);
  // Sent right behind the message whose listener reconnects. It belongs to the old connection, so
  // it must be dropped even if it has already arrived.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::HeartBeat, 0);
  advance();
  EXPECT_THAT(raised, IsEmpty());
  EXPECT_EQ(G_RPCProxy->getConnState(), StateNormal);
}

TEST_F(Hub, RequestsHaveTheFormThatTheServerReads) {
  // Bodies are compared as parsed JSON, so spacing does not matter. A yes is written as 1 and a no
  // as 2, as in doLord.
  const std::tuple<DoudizhuRequest, int, const char*> cases[] = {
      {GameRPCService::startGame(), 5, R"({"t": 2})"},
      {GameRPCService::readyNewRound(true), 5, R"({"t": 1, "showcard": true})"},
      {GameRPCService::callLord(false), 5, R"({"t": 5, "doLord": 2})"},
      {GameRPCService::grabLord(true), 5, R"({"t": 6, "grabLord": 1})"},
      {GameRPCService::showCard(), 5, R"({"t": 7, "showRate": 2})"},
      {GameRPCService::sendCard({"1a", "00"}), 5, R"({"t": 8, "sendCards": ["1a", "00"]})"},
      {GameRPCService::loginRoom(7, true), 5,
       R"({"t":0, "roomId":7, "isContinue":1, "modelId":0})"},
      {SytemRPCService::getFile({}), 4, R"({"t": 105})"},
      {PropsRPCService::plunderGift(WireId("25")), 6, R"({"t": 107, "id": "25"})"},
  };
  for (const auto& [request, command, body] : cases) {
    EXPECT_EQ(static_cast<int>(request.command), command);
    EXPECT_EQ(request.body, json(body));
  }
}

TEST_F(Hub, RepliesAreJudgedWithinTheirService) {
  std::vector<ReplyEvent> replies;
  // Each event gets two listeners, one for its name and one for its payload, so the two lists can
  // be compared entry by entry.
  for (const auto event : std::initializer_list<EventKey<ReplyEvent>>{
           Network::GetFileResult, Network::CancelContestSignUpResult,
           Network::LoginRewardViewResult, Network::LoginServerResult}) {
    watch(event);
    record(event, replies);
  }
  connect();
  // Code 106 is used twice: under System it means a file result, under Game a cancelled sign-up.
  // An errno of "0" counts as success even as text, while the reply without a body counts as
  // failed.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::System, 106, json(R"({"errno": "0"})"));
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Game, 106);
  // With isPush set, this message raises none of the watched events, although its errno is 0.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Game, 138,
                                           json(R"({"errno": 0, "isPush": 1})"));
  // The uid arrives as text and must reach the player's details as the number 77.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Login, 10, json(R"({"uid": "77"})"));
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Login, 99);
  advance();

  EXPECT_THAT(raised, ElementsAre("get_file_result", "cancel_contest_signup_result",
                                  "network_loginserver_result", "network_loginserver_result"));
  const auto ok = [](bool value) { return testing::Field(&ReplyEvent::ok, value); };
  EXPECT_THAT(replies, ElementsAre(ok(true), ok(false), ok(true), ok(false)));
  EXPECT_EQ(G_PlayerDetailModel->uid, 77);
}

class OfflineHub : public Hub {
protected:
  // The player sits in seat Two here. The listeners refuse to call and answer a turn with
  // ExpireEvent, as if the time had run out, so a hand goes on to its end without any keys.
  OfflineHub() {
    G_Settings->GLOBAL_ISDANJI = true;
    watch(Network::FDResult, Network::DispatchCard, Network::GameOver);
    on(Network::CallLordTurn, [](SeatId seat) {
      if (seat == SeatId::Two) G_RPCProxy->sendRequest(GameRPCService::callLord(false));
    });
    on(Network::SendCardTurn, [](SeatId seat) {
      if (seat == SeatId::Two) G_Events->dispatch(Events::ExpireEvent);
    });
  }

  bool hasResult = false;

private:
  Subscription _result = G_Events->subscribe(VorlaEvent::GAME_RESULT, [this] { hasResult = true; });
};

TEST_F(OfflineHub, AnswersAtOnceAndAnnouncesTheResultEvenIfThePlayerLeavesAfterTheEnd) {
  G_RPCProxy->sendRequest(LoginRPCService::bindingFD(1, ""));
  G_RPCProxy->sendRequest(GameRPCService::startGame());
  // No time has been advanced yet, so both answers must have come within the requests themselves.
  EXPECT_THAT(raised, ElementsAre("fd_result", "network_dispatchcard"));

  ASSERT_TRUE(waitUntil([&] { return raised.back() == "network_gameover"; }, 600));
  // Closing after the end must not cancel the result. It is due about 5 seconds later: not yet at
  // 4.9, there at 5.1.
  G_RPCProxy->close();
  advance(4.9);
  EXPECT_FALSE(hasResult);
  advance(0.2);
  EXPECT_TRUE(hasResult);
  EXPECT_EQ(gamePeers<DoudizhuPeers>().doudizhu.connectionCount(), 0);
}

TEST_F(OfflineHub, ClosingEndsTheGameThatIsUnderWay) {
  G_RPCProxy->sendRequest(GameRPCService::startGame());
  // Long enough for the hand to be under way but not finished. After the close even 600 seconds
  // must bring neither an end of the game nor a result.
  advance(20);
  G_RPCProxy->close();
  advance(600);
  EXPECT_THAT(raised, ElementsAre("network_dispatchcard"));
  EXPECT_FALSE(hasResult);
}

}  // namespace
}  // namespace vorla::test
