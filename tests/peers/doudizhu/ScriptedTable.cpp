/*
 * Plays the game as a chain of steps over _hand: startHand deals, giveTurn waits for the client or
 * moves for a seat, three bids lead to confirmLord, and plays go round until settle. The steps
 * share the one timer _next, where a new step replaces the pending one, so a move by the client
 * also removes its time limit. What concerns the hand goes through announce, which keeps it for
 * rejoin to replay.
 */
#include "peers/doudizhu/ScriptedTable.h"

#include <algorithm>

#include "app/doudizhu/utils/WQCard.h"
#include "engine/core/Fault.h"
#include "peers/Fixtures.h"
#include "peers/doudizhu/PlainPlayer.h"

namespace vorla::test {
namespace {

using ddz::Cards;

enum RequestType { GO = 2, CALL = 5, GRAB, SHOW, PLAY, PASS = 10, CANCEL_DELEGATE = 16 };

enum ReplyCode {
  QUEUED = 1001,
  SEATING = 1004,
  DEAL,
  CALLED,
  LORD,
  CALL_TURN,
  PLAY_TURN,
  CAUGHT_UP,
  GRAB_TURN,
  NOT_YOUR_TURN,
  SETTLEMENT = 1014,
  ROOM,
  GRABBED,
  PLAYED,
  PASSED,
  SHOWN,
  BAD_PLAY,
  RATE,
  DELEGATED = 1028,
  UNDELEGATED,
};

// The client's animations need these.
constexpr Seconds DEALING_TIME = 4.6;
constexpr Seconds BETWEEN_HANDS = 7;

constexpr Seconds QUEUEING_TIME = 0.6;
constexpr Seconds THINKING_TIME = 1.2;
constexpr Seconds BIDDING_LIMIT = 15;
constexpr Seconds PLAYING_LIMIT = 27;

constexpr int YES = 1;
constexpr int NO = 2;
constexpr int FIRST_SCORE = 1000;

// The turn runs downwards: 1, 0, 2, then 1 again. Adding SEATS - 1 instead of subtracting 1 keeps
// the remainder from going negative, as in (0 + 2) % 3 = 2.
int seatAfter(int seat) {
  return (seat + ScriptedTable::SEATS - 1) % ScriptedTable::SEATS;
}

Json codesOf(const Cards& cards) {
  Json codes = Json::array();
  for (const auto card : cards) {
    codes.push(card.text());
  }
  return codes;
}

// An unreadable code throws here and is not skipped.
Cards cardsOf(const Json& codes) {
  return codes.list([](const Json& code) { return ddz::CardCode::parse(code.textOr()).value(); });
}

Json bySeat(const std::function<Json(int)>& valueOf) {
  return Json::object({{"0", valueOf(0)}, {"1", valueOf(1)}, {"2", valueOf(2)}});
}

}  // namespace

Json tableFixture(std::string_view name) {
  for (const auto& [key, value] : loadFixtures("doudizhu")) {
    if (key == name) return value;
  }
  throw Fault("there is no table fixture " + std::string(name));
}

ScriptedTable::ScriptedTable(Send send) : _send(std::move(send)) {}

void ScriptedTable::onRequest(const Json& request) {
  const bool mayBid = _hand.turn == CLIENT_SEAT && _hand.phase == Phase::Bidding;
  switch (request["t"].integerOr(-1)) {
    // While the game is still queueing, _round is 0 and there is no hand to replay, so a repeated
    // request starts afresh.
    case GO: return _running && _round > 0 ? rejoin() : startGame();
    case CALL:
      // The first seat to say yes becomes _hand.lord. Until then a bid is a call, and after that a
      // grab.
      if (!mayBid || _hand.lord) return reportFault("the client called out of turn");
      return bid(request["doLord"].integer() == YES);
    case GRAB:
      if (!mayBid || !_hand.lord) return reportFault("the client grabbed out of turn");
      return bid(request["grabLord"].integer() == YES);
    case SHOW:
      doubleRate(CLIENT_SEAT);
      return announce(SHOWN, Json::object({{"showCardId", CLIENT_SEAT},
                                           {"showCardInfo", codesOf(handOf(CLIENT_SEAT))}}));
    case PLAY:
    // Both go through the same check: the cards sent decide whether it is a pass, not the
    // request's type.
    case PASS: return onClientPlay(request["sendCards"]);
    case CANCEL_DELEGATE: return setDelegated(false);
    default: return;
  }
}

void ScriptedTable::abandon() {
  _running = false;
  _hand = {};
  // Without this the pending step would still deal or move in the abandoned game.
  _next.cancel();
}

void ScriptedTable::startGame() {
  _running = true;
  _round = 0;
  _scores.fill(FIRST_SCORE);
  _send(QUEUED, Json::object());
  _next.after(QUEUEING_TIME, [this] { startHand(); });
}

// Sends directly and not through announce, since replayed messages must not be added to the
// history that is being read.
void ScriptedTable::rejoin() {
  _send(QUEUED, Json::object());
  sendRoom(true);
  sendSeating();
  for (const auto& [code, data] : _hand.history) {
    _send(code, data);
  }
  _send(CAUGHT_UP, Json::object());
}

void ScriptedTable::changeTable() {
  // After a settlement nobody has the turn, because play() took it. The step set below then
  // replaces the wait for the next hand.
  if (!_running || _hand.turn) return;
  ++_tableId;
  _seatsChanged = true;
  _send(QUEUED, Json::object());
  _next.after(QUEUEING_TIME, [this] { startHand(); });
}

// Counts the strictly better scores, so 1010, 1010 and 980 rank 1, 1 and 3.
int ScriptedTable::rankOf(int seat) const {
  const int score = scoreOf(seat);
  return 1 +
         static_cast<int>(std::ranges::count_if(_scores, [&](int other) { return other > score; }));
}

void ScriptedTable::sendRoom(bool isContinue) {
  // The rank counts the players who are at the table.
  Json standing = room;
  if (standing.has("myRank"))
    standing.set("myRank", rankOf(CLIENT_SEAT)).set("roomPlayerNumber", SEATS);
  _send(ROOM, standing.set("score", _scores[CLIENT_SEAT])
                  .set("roomRound", "第" + std::to_string(_round) + "局")
                  .set("isContinue", int{isContinue}));
}

void ScriptedTable::sendSeating() {
  const Json players = tableFixture("players");
  Json seating = bySeat(
      [&](int seat) { return players.at(seat).set("seatId", seat).set("score", _scores[seat]); });
  seating.set("isNewGame", 1).set("seatId", CLIENT_SEAT).set("roomId", room["roomId"]);
  _send(SEATING, seating.set("tableId", _tableId));
}

void ScriptedTable::startHand() {
  // Also empties the history and resets the rate and the delegation, so these last for one hand
  // only.
  _hand = {};
  ++_round;
  sendRoom(false);
  if (_round == 1 || std::exchange(_seatsChanged, false)) {
    sendSeating();
  } else {
    _send(SEATING, Json::object({{"isNewGame", false}}));
  }
  shuffle();
  announce(RATE, Json::object({{"rateId", CLIENT_SEAT}, {"rate_num", 1}, {"rate", 1}}));
  announce(DEAL, Json::object({{"myCard", codesOf(handOf(CLIENT_SEAT))},
                               {"showCard", Json::array({0, 0, 0})}}));
  _next.after(DEALING_TIME, [this] { giveTurn(CLIENT_SEAT); });
}

void ScriptedTable::shuffle() {
  Cards deck;
  for (const Json& part : tableFixture("deal").items()) {
    std::ranges::copy(cardsOf(part), std::back_inserter(deck));
  }
  // The count of finished hands outlives a game, so only the table's first hand follows the
  // fixture's order. The generator keeps its default seed, which makes the shuffles repeat from
  // run to run.
  if (_handsFinished > 0) std::ranges::shuffle(deck, _chance);

  auto next = deck.begin();
  for (Cards& cards : _hand.cards) {
    cards = ddz::sortedHighestFirst({next, next + ddz::DEALT_HAND_SIZE});
    next += ddz::DEALT_HAND_SIZE;
  }
  _hand.lordCards.assign(next, deck.end());
}

void ScriptedTable::giveTurn(int seat) {
  _hand.turn = seat;
  // The turn has come back to whoever played last, so both others have passed and this seat may
  // lead anything.
  if (seat == _hand.lastPlayer) _hand.toBeat.clear();
  const int biddingTurn = _hand.lord ? GRAB_TURN : CALL_TURN;
  announce(_hand.phase == Phase::Playing ? PLAY_TURN : biddingTurn,
           Json::object({{"callId", seat}}));
  if (awaitsClient()) return awaitClient();
  _next.after(THINKING_TIME, [this] { moveAutomatically(); });
}

void ScriptedTable::awaitClient() {
  // Running out of time counts as declining. While playing, it hands the client's seat over to the
  // table, until the client cancels that or the next hand begins.
  if (_hand.phase == Phase::Bidding) return _next.after(BIDDING_LIMIT, [this] { bid(false); });
  _next.after(PLAYING_LIMIT, [this] {
    setDelegated(true);
    moveAutomatically();
  });
}

void ScriptedTable::setDelegated(bool delegated) {
  _hand.delegated = delegated;
  announce(delegated ? DELEGATED : UNDELEGATED, Json::object({{"trustId", CLIENT_SEAT}}));
}

void ScriptedTable::moveAutomatically() {
  // The first of the two calls if nobody has; neither ever grabs.
  if (_hand.phase == Phase::Bidding) return bid(!_hand.lord);

  const int seat = *_hand.turn;
  // A seat that is not the lord does not beat its partner: with lord 1, seat 2 passes on a play by
  // seat 0. If the seat itself played last, giveTurn has already cleared toBeat, so it leads
  // instead of passing.
  const bool partnerLeads = seat != _hand.lord && _hand.lastPlayer != _hand.lord;
  const bool passes = partnerLeads && !_hand.toBeat.empty();
  play(passes ? Cards() : PlainPlayer::choose(handOf(seat), _hand.toBeat));
}

void ScriptedTable::onClientPlay(const Json& codes) {
  if (_hand.turn != CLIENT_SEAT || _hand.phase != Phase::Playing) {
    return _send(NOT_YOUR_TURN, Json::object());
  }
  const Cards cards = cardsOf(codes);
  // A rejected play keeps the turn and the running time limit, so the client can try again in the
  // time that is left.
  if (!PlainPlayer::isAllowed(cards, handOf(CLIENT_SEAT), _hand.toBeat)) {
    return _send(BAD_PLAY, Json::object());
  }
  play(cards);
}

void ScriptedTable::bid(bool wantsLord) {
  // Taking the turn away makes a second request fail its turn check until giveTurn sets the next
  // seat. The caller must make sure that some seat has the turn.
  const int seat = *std::exchange(_hand.turn, {});
  const int answer = wantsLord ? YES : NO;
  if (wantsLord) doubleRate(seat);
  // Has to be tested before the lord is set below, or the first yes would be announced as a grab.
  if (_hand.lord) {
    announce(GRABBED, Json::object({{"grabLordId", seat}, {"grabLordInfo", answer}}));
  } else {
    announce(CALLED, Json::object({{"beLordId", seat}, {"beLordInfo", answer}}));
  }
  if (wantsLord) _hand.lord = seat;

  // Each seat bids once, and the last to say yes is the lord. If the client calls and both others
  // decline, the client keeps the role at rate 2.
  if (++_hand.bids < SEATS) return giveTurn(seatAfter(seat));
  _next.after(THINKING_TIME, [this] { confirmLord(); });
}

void ScriptedTable::confirmLord() {
  // There is a lord by now: if the client declines, the next seat calls, because moveAutomatically
  // says yes as long as nobody has.
  const int lord = _hand.lord.value();
  Cards& cards = _hand.cards[lord];
  std::ranges::copy(_hand.lordCards, std::back_inserter(cards));
  cards = ddz::sortedHighestFirst(cards);
  _hand.phase = Phase::Playing;
  announce(LORD, Json::object({{"lordId", lord},
                               {"lordCard", codesOf(_hand.lordCards)},
                               {"lordBonus", 1},
                               {"myCard", lord == CLIENT_SEAT ? codesOf(cards) : Json()}}));
  _next.after(2 * THINKING_TIME, [this, lord] { giveTurn(lord); });
}

void ScriptedTable::play(const Cards& cards) {
  const int seat = *std::exchange(_hand.turn, {});
  // A pass leaves toBeat and lastPlayer as they were; giveTurn relies on that to notice that
  // everyone else has passed.
  if (cards.empty()) {
    announce(PASSED, Json::object({{"callId", seat}}));
    return giveTurn(seatAfter(seat));
  }

  for (const auto card : cards) {
    std::erase(_hand.cards[seat], card);
  }
  _hand.toBeat = cards;
  _hand.lastPlayer = seat;
  const ddz::CardType type = PlainPlayer::typeOf(cards);
  if (type == ddz::CardType::Bomb || type == ddz::CardType::DoubleKing) doubleRate(seat);
  announce(PLAYED, Json::object({{"callId", seat},
                                 {"sendCards", codesOf(cards)},
                                 {"cardType", static_cast<int>(type)}}));
  handOf(seat).empty() ? settle(seat) : giveTurn(seatAfter(seat));
}

void ScriptedTable::settle(int winner) {
  // The two seats against the lord win or lose together, whichever of them ran out of cards.
  const auto wins = [&](int seat) { return (seat == _hand.lord) == (winner == _hand.lord); };
  const auto gain = [&](int seat) {
    const int stake = room["baseCoins"].smallIntegerOr(1) * _hand.rate;
    // The lord plays for double, so the gains add up to zero. With 10 base coins and rate 4, a
    // winning lord gains 80 and the others lose 40 each.
    return (wins(seat) ? stake : -stake) * (seat == _hand.lord ? 2 : 1);
  };
  for (int seat = 0; seat < SEATS; ++seat) {
    _scores[seat] += gain(seat);
  }
  announce(SETTLEMENT,
           Json::object({{"isWinner", bySeat([&](int seat) { return int{wins(seat)}; })},
                         {"scoreTotal", bySeat(gain)},
                         {"score", bySeat([&](int seat) { return _scores[seat]; })},
                         {"cards", bySeat([&](int seat) { return codesOf(handOf(seat)); })}}));
  ++_handsFinished;
  // Goes by the total scores and not by this hand's winner; a tie for the best score counts as
  // won.
  _clientWon = _scores[CLIENT_SEAT] == std::ranges::max(_scores);
  if (_round < handsPerGame) return _next.after(BETWEEN_HANDS, [this] { startHand(); });

  // Cleared before the callback, so that onGameOver finds the table no longer running. Cancelling
  // matters when the client made the last play, since its time limit would otherwise still fire.
  _running = false;
  _next.cancel();
  if (onGameOver) onGameOver();
}

void ScriptedTable::doubleRate(int seat) {
  _hand.rate *= 2;
  announce(RATE, Json::object({{"rateId", seat}, {"rate_num", 2}, {"rate", _hand.rate}}));
}

void ScriptedTable::announce(int code, const Json& data) {
  _hand.history.emplace_back(code, data);
  _send(code, data);
}

}  // namespace vorla::test
