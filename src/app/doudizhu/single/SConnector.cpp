/*
 * Runs an offline game as a chain of steps: the deal, the calling for the landlord, then turns
 * until a hand is empty. Each step updates the game and the players, reports through `sendMsg`,
 * and then either waits for the human's request or sets the next step with `later`. The computers'
 * choices come from timers and end in the same `decide` and `move` as the human's requests. A
 * reply cancels whatever step is still waiting.
 */
#include "app/doudizhu/single/SConnector.h"

#include "app/doudizhu/configs/Protocol.h"
#include "app/doudizhu/single/PlayType.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace vorla::ddz {
namespace {

using Request = Protocol::Request::Game;

constexpr SeatId HUMAN = OfflineReplies::HUMAN_SEAT;
constexpr SeatId FIRST_COMPUTER = seatRightOf(HUMAN);

constexpr Seconds DEAL_TIME = 3;
constexpr Seconds LANDLORD_TIME = 3;
constexpr Seconds PAUSE_AFTER_MOVE = 1;
constexpr int CALL_PERCENT = 50;
constexpr int FARMER_STAKE = 2;
constexpr int LANDLORD_STAKE = 2 * FARMER_STAKE;

/// How long a computer seems to think, in whole seconds.
struct ThinkingTime {
  int shortest;
  int longest;

  Seconds draw() const { return G_Random->between(shortest, longest); }
};

constexpr ThinkingTime FIRST_COMPUTER_CALLS{1, 4};
constexpr ThinkingTime SECOND_COMPUTER_CALLS{3, 10};
constexpr ThinkingTime COMPUTER_PLAYS{1, 3};

Request typeOf(const Json& request) {
  return static_cast<Request>(request["t"].smallIntegerOr(-1));
}

// A code that cannot be parsed is left out. `move` takes an empty result as a pass.
Cards cardsOf(const Json& list) {
  Cards cards;
  for (const Json& item : list.items()) {
    if (const auto card = CardCode::parse(item.textOr())) cards.push_back(*card);
  }
  return cards;
}

// Takes the cards out of `deck` itself, so no card is dealt twice and what remains after three
// hands is the landlord's extra three. The deck must hold at least DEALT_HAND_SIZE cards.
Cards drawHand(Cards& deck) {
  Cards hand;
  while (hand.size() < DEALT_HAND_SIZE) {
    const auto drawn = deck.begin() + G_Random->between(0, static_cast<int>(deck.size()) - 1);
    hand.push_back(*drawn);
    deck.erase(drawn);
  }
  return hand;
}

// At most one seat a game becomes Called, since every decision after the first call is about
// grabbing. `continueCalling` finds the first caller by this.
LandorState stateAfterDecision(bool grabbing, bool wantsLord) {
  if (grabbing) return wantsLord ? LandorState::Grabbed : LandorState::DeclinedToGrab;
  return wantsLord ? LandorState::Called : LandorState::DeclinedToCall;
}

}  // namespace

void SConnector::recMsg(int command, std::string_view text) {
  const auto request = Json::parse(text);
  if (command != static_cast<int>(Protocol::Command::Game) || !request) return;
  // Go is taken in any state, so it also restarts a running game; other requests count only while
  // one is running.
  if (typeOf(*request) == Request::Go) {
    startGame();
  } else if (_game.state == State::Running) {
    humanRequest(*request);
  }
}

void SConnector::playerTimeout() {
  if (_game.state == State::Running) move(HUMAN, _players[HUMAN].sendCards(_game.lastSendCards));
}

void SConnector::abandonGame() {
  _game.state = State::Abandoned;
  _pendingStep.cancel();
}

void SConnector::humanRequest(const Json& request) {
  switch (typeOf(request)) {
    case Request::CallLord: return decide(HUMAN, request["doLord"].integer() == 1);
    case Request::GrabLord: return decide(HUMAN, request["grabLord"].integer() == 1);
    case Request::SendCard: return move(HUMAN, cardsOf(request["sendCards"]));
    case Request::NotFollow: return move(HUMAN, {});
    default: return;
  }
}

void SConnector::startGame() {
  // The reset comes before `deal`, which stores the leftover cards in the new game. Should the
  // handling of a reply below abandon the game, the remaining replies are not sent and `later`
  // sets nothing.
  _game = {.state = State::Running};
  deal();
  sendMsg(OfflineReplies::initOk());
  sendMsg(OfflineReplies::queued());
  sendMsg(OfflineReplies::gameReady());
  sendMsg(OfflineReplies::tableTimesUpdate(HUMAN, _game.tableRate));
  sendMsg(OfflineReplies::sendCard(_players[HUMAN].getCards()));
  later(DEAL_TIME, [this] { callingTurn(HUMAN); });
}

void SConnector::deal() {
  Cards deck = CardCode::deck();
  for (SPlayer& seat : _players) {
    seat.clear();
    seat.setCards(drawHand(deck));
  }
  _game.lordCards = std::move(deck);
}

void SConnector::callingTurn(SeatId seat) {
  // Counted before the announcement, because the human's answer may arrive inside `sendMsg`, and
  // `continueCalling` then reads the count.
  ++_game.callLandorCount;
  sendMsg(_game.callLandorSeatId ? OfflineReplies::turnGrabLord(seat)
                                 : OfflineReplies::turnCallLord(seat));
  if (seat == HUMAN) return;
  const ThinkingTime time = seat == FIRST_COMPUTER ? FIRST_COMPUTER_CALLS : SECOND_COMPUTER_CALLS;
  later(time.draw(), [this, seat] { decide(seat, G_Random->between(1, 100) <= CALL_PERCENT); });
}

void SConnector::decide(SeatId seat, bool wantsLord) {
  // Read before the seat is stored below, or the first call would be reported as a grab.
  const bool grabbing = _game.callLandorSeatId.has_value();
  _players[seat].setLandorState(stateAfterDecision(grabbing, wantsLord));
  if (wantsLord) {
    _game.callLandorSeatId = seat;
    // A call makes the multiple 2, a grab 4 and a second grab 8.
    doubleRate(seat);
  }
  sendMsg(grabbing ? OfflineReplies::grabLord(seat, wantsLord)
                   : OfflineReplies::callLord(seat, wantsLord));
  continueCalling(seat);
}

/// Everyone is asked once. Then whoever called first may grab back, if somebody took it from them.
void SConnector::continueCalling(SeatId lastSeat) {
  if (_game.callLandorCount < SEAT_COUNT) return callingTurn(seatRightOf(lastSeat));
  // When nobody has called, the human becomes the landlord.
  const SeatId holder = _game.callLandorSeatId.value_or(HUMAN);
  for (const SeatId seat : ALL_SEATS) {
    // If the human calls and a computer grabs, the computer is the holder while the human is still
    // Called, so the human gets a fourth turn. Either answer replaces Called, and the next time
    // round the landlord is settled.
    const bool outbid = seat != holder && _players[seat].getLandorState() == LandorState::Called;
    if (outbid) return callingTurn(seat);
  }
  settleLandlord(holder);
}

void SConnector::settleLandlord(SeatId seat) {
  // Already set unless nobody called; `gameOver` tells the landlord from the farmers by it.
  _game.callLandorSeatId = seat;
  Cards hand = _players[seat].getCards();
  hand.insert(hand.end(), _game.lordCards.begin(), _game.lordCards.end());
  _players[seat].setCards(hand);
  sendMsg(OfflineReplies::callLordOver(seat, _game.lordCards, hand));
  later(LANDLORD_TIME, [this, seat] { playingTurn(seat); });
}

void SConnector::playingTurn(SeatId seat) {
  sendMsg(OfflineReplies::turnSendCard(seat));
  if (seat == HUMAN) return;
  later(COMPUTER_PLAYS.draw(),
        [this, seat] { move(seat, _players[seat].sendCards(_game.lastSendCards)); });
}

void SConnector::move(SeatId seat, const Cards& cards) {
  if (cards.empty()) {
    pass(seat);
  } else {
    play(seat, cards);
  }
  if (_players[seat].getCards().empty()) return gameOver(seat);
  if (seat == HUMAN) return playingTurn(seatRightOf(seat));
  later(PAUSE_AFTER_MOVE, [this, seat] { playingTurn(seatRightOf(seat)); });
}

void SConnector::play(SeatId seat, const Cards& cards) {
  OfflineReplies::RateReason& reason = _game.rateReason;
  // The first play has no sender before it and counts as following its own seat. Passes leave
  // `lastSender` alone, so `spring` holds until a second seat plays.
  if (_game.lastSender.value_or(seat) != seat) reason.spring = false;
  _game.lastSender = seat;
  _game.giveUpCount = 0;
  _game.lastSendCards = cards;
  _players[seat].setCurrentCards(cards);

  const CardType type = getCardsType(cards);
  if (type == CardType::Bomb) ++reason.bombCount;
  if (type == CardType::DoubleKing) reason.rocket = true;
  if (type == CardType::Bomb || type == CardType::DoubleKing) doubleRate(seat);
  sendMsg(OfflineReplies::playerSendCard(seat, cards, type));
}

void SConnector::pass(SeatId seat) {
  // After two passes in a row the turn is back with whoever played last. Clearing the play to beat
  // lets that seat lead.
  if (++_game.giveUpCount == SEAT_COUNT - 1) {
    _game.giveUpCount = 0;
    _game.lastSendCards.clear();
  }
  sendMsg(OfflineReplies::playerNotSend(seat));
}

/// The stakes are fixed: the multiple is only for show.
void SConnector::gameOver(SeatId winner) {
  // Handling the reply to the last play may have abandoned the game, which then gets no result.
  if (_game.state != State::Running) return;
  const bool landlordWins = winner == _game.callLandorSeatId;
  PerSeat<OfflineReplies::SeatOutcome> results;
  for (const SeatId seat : ALL_SEATS) {
    const bool isLandlord = seat == _game.callLandorSeatId;
    // Both farmers win or lose together. The scores add up to zero: 4, -2, -2 when the landlord
    // wins, otherwise -4, 2, 2.
    const bool wins = isLandlord == landlordWins;
    const int stake = isLandlord ? LANDLORD_STAKE : FARMER_STAKE;
    results[seat] = {wins, wins ? stake : -stake, _players[seat].getCards()};
  }
  // Set before the reply, whose receiver may start the next game inside the call; setting Over
  // afterwards would stop that game.
  _game.state = State::Over;
  _lastResults = results;
  sendMsg(OfflineReplies::gameComplete(results, _game.rateReason));
}

void SConnector::doubleRate(SeatId seat) {
  _game.tableRate *= 2;
  sendMsg(OfflineReplies::tableTimesUpdate(seat, _game.tableRate));
}

void SConnector::sendMsg(const Json& reply) {
  // Cancelling comes first because the receiver may cause a new step to be set inside the call,
  // and that one must survive.
  _pendingStep.cancel();
  if (_game.state != State::Abandoned) _receiver(reply);
}

void SConnector::later(Seconds delay, std::function<void()> step) {
  if (_game.state == State::Running) _pendingStep = G_Scheduler->after(delay, std::move(step));
}

}  // namespace vorla::ddz
