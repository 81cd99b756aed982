/*
 * Carries play between the network and the table. Most replies only write to the PlayerModel of
 * the seat they name, while the handlers of the model's events do the visible and audible work:
 * clocks, marks, played cards, hands and voices. A refused play has no event and is handled at
 * once. Playing and passing both end by putting the player's own lifted cards down through MyHand.
 */
#include "app/doudizhu/controllers/table/flow/TurnFlow.h"

#include <algorithm>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/table/hand/MyHand.h"

namespace vorla::ddz {
namespace {

/// Plays that are answered with a plain "higher!" rather than named again.
bool isAnsweredBriefly(CardType type) {
  using enum CardType;
  return type == ThreeOfKindPlusOne || type == ThreeOfKindPlusPair || type == Straight ||
         type == StraightDouble;
}

}  // namespace

// The handlers capture `this`, so the object must stay at its address for as long as the table can
// call them.
TurnFlow::TurnFlow(Table& table, MyHand& hand) : _table(table), _hand(hand), _myTurn(table, hand) {
  using namespace Events::Network;
  table.onSeatedReply(SendCardTurn, [this](SeatId id) { _table.seat(id).player.myturn(); });
  table.onSeatedReply(PlayerSendCard,
                      [this](const PlayedCards& play) { handlePlayerSendCard(play); });
  table.onSeatedReply(PlayerNotSendCard,
                      [this](SeatId id) { _table.seat(id).player.giveupSendCard(); });
  table.onReply(PlayerInvalidSendCard, [this] { handlePlayerInvalidSendCard(); });

  table.onSeatEvent(PlayerModel::MYTURN_EVENT,
                    [this](TableSeat& seat) { onPlayerCountdown(seat); });
  table.onSeatEvent(PlayerModel::CALL_EVENT, [this](TableSeat& seat) { onPlayerSendCard(seat); });
  table.onSeatEvent(PlayerModel::NOTCALL_EVENT,
                    [this](TableSeat& seat) { onPlayerNotSendCard(seat); });
}

void TurnFlow::handlePlayerSendCard(const PlayedCards& play) {
  PlayerModel& player = _table.seat(play.callId).player;
  // Cards and type go into the model before sendedCard(), because onPlayerSendCard() and its
  // helpers read them from there and get no PlayedCards themselves.
  player.currentCards = play.sendCards;
  player.currentCardType = play.cardType;
  player.sendedCard();
}

void TurnFlow::handlePlayerInvalidSendCard() {
  _hand.clearAbandonedDispatch();
  _table.effects->playWrongCardAnimation();
}

void TurnFlow::onPlayerCountdown(TableSeat& seat) {
  _table.model.startPlay();
  dismissPokerControlDialogs();
  seat.removeMark();
  seat.removeLastPlay();
  // Only an opponent's clock is started here; the player's own turn is left to MyTurn.
  seat.isMe() ? _myTurn.begin() : seat.startClock(AppConfig::SendCardTimeout);
}

void TurnFlow::onPlayerSendCard(TableSeat& seat) {
  dismissPokerControlDialogs();
  seat.stopClock();
  seat.showLastPlay();
  // Has to come before announcePlay(), whose warnings read the count that is left: five cards less
  // a play of three gives the warning for two.
  takeOutOfHand(seat);
  announcePlay(seat);
  _table.effects->playCardsAnimation(seat.player.currentCardType);
}

void TurnFlow::onPlayerNotSendCard(TableSeat& seat) {
  dismissPokerControlDialogs();
  _table.say(seat, Voice::buyao);
  seat.stopClock();
  seat.showMark("#p_giveup2.png");
  if (seat.isMe()) _hand.clearAbandonedDispatch();
}

void TurnFlow::takeOutOfHand(TableSeat& seat) {
  PlayerModel& player = seat.player;
  // The count goes by the size of the play, not by matches in player.cards, and stops at 0: 3 held
  // less a play of 5 gives 0, not -2.
  player.cardscount = std::max(0, player.cardscount - static_cast<int>(player.currentCards.size()));
  for (HandCard& held : player.cards) {
    if (std::ranges::count(player.currentCards, held.card) > 0) {
      // The entry is marked, not erased, so that later cards keep their indexes and still match
      // their views. Writing a whole new HandCard also resets the flags not named here.
      held = {.card = held.card, .sended = true};
    }
  }
  if (seat.opponent) {
    seat.opponent->showCardCount(player.cardscount);
    seat.opponent->refreshOpenHand(unplayedCards(player.cards));
  } else {
    _hand.view().removePlayed(player.cards, !_table.isCatchingUp());
    // Puts down cards that were lifted but were not part of this play.
    _hand.clearAbandonedDispatch();
  }
}

void TurnFlow::announcePlay(const TableSeat& seat) {
  if (_table.isCatchingUp()) return;
  const PlayerModel& player = seat.player;
  // A straight on a neighbour's straight is answered briefly. A pair on a pair is still named, as
  // pairs are not in the brief list.
  if (isAnsweredBriefly(player.currentCardType) && outbidsSameType(player)) {
    _table.say(seat, Voice::dani);
  } else {
    AudioHelper::playCardsEffect(player, player.currentCardType, player.currentCards);
  }
  if (player.cardscount == 2) _table.say(seat, Voice::baojing2);
  if (player.cardscount == 1) _table.say(seat, Voice::baojing1);
}

bool TurnFlow::outbidsSameType(const PlayerModel& player) {
  for (const SeatId id : {seatRightOf(player.myseat), seatLeftOf(player.myseat)}) {
    const PlayerModel& other = _table.seat(id).player;
    if (other.getState() == PlayerState::cardsended) {
      return other.currentCardType == player.currentCardType;
    }
  }
  // With neither neighbour in the state cardsended there is nothing to outbid, so the play is
  // named in full.
  return false;
}

}  // namespace vorla::ddz
