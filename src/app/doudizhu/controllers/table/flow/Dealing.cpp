/*
 * Brings a deal to the table in two steps: handleGameDispatchCard fills the player models and
 * moves the table model on, and onGameDispatchingCard draws from those models. Open hands are
 * turned up once the player's own cards are dealt, or later when a seat shows its cards.
 */
#include "app/doudizhu/controllers/table/flow/Dealing.h"

#include "app/doudizhu/controllers/table/hand/MyHand.h"

namespace vorla::ddz {

Dealing::Dealing(Table& table, MyHand& hand) : _table(table), _hand(hand) {
  using namespace Events::Network;
  table.onSeatedReply(DispatchCard, [this](const DealInfo& deal) { handleGameDispatchCard(deal); });
  table.onSeatedReply(PlayerShowCard,
                      [this](const ShownHand& shown) { handlePlayerShowCard(shown); });
}

void Dealing::handleGameDispatchCard(const DealInfo& deal) {
  // A deal that the table refuses must not replace the hand behind the cards on screen.
  const TableState state = _table.model.getState();
  if (state != TableState::ready && state != TableState::electinglord) return;
  for (TableSeat& seat : _table.seats) {
    PlayerModel& player = seat.player;
    // Opponents' cards come from the shown hands, which are indexed by the server's seat number
    // and not by the place on screen.
    player.cards = toHandCards(seat.isMe() ? deal.myCard : deal.showCardInfo[player.myseat]);
    player.cardscount = DEALT_HAND_SIZE;
    player.openhand = deal.showCard[player.myseat];
    player.landlord = false;
  }
  _table.model.dispatchCards();
}

void Dealing::onGameDispatchingCard() {
  // A continued game skips the animation: opponents get a deal time of 0 and open hands appear in
  // the same call.
  const bool atOnce = _table.model.isContinueGaming;
  for (const VisiblePos position : OPPONENT_POSITIONS) {
    _table.at(position).opponent->dealCards(atOnce ? 0 : HandView::DEAL_TIME);
  }
  HandView& view = _hand.view();
  const Cards cards = _hand.selection().getMyCardsValue();
  if (atOnce) {
    view.dispatchCardsAgain(cards);
    return dealCurrentOpenHandedPlayer();
  }
  // Open hands wait for the end of the animated deal.
  view.dispatchMyCards(cards, [this] { dealCurrentOpenHandedPlayer(); });
  view.after(HandView::DEAL_STEP, [this] { _table.playEffect("Special_Dispatch"); });
}

void Dealing::dealCurrentOpenHandedPlayer() {
  for (const VisiblePos position : OPPONENT_POSITIONS) {
    TableSeat& seat = _table.at(position);
    if (seat.player.openhand) seat.opponent->showOpenHand(unplayedCards(seat.player.cards));
  }
}

void Dealing::handlePlayerShowCard(const ShownHand& shown) {
  TableSeat& seat = _table.seat(shown.showCardId);
  _table.say(seat, Voice::mingpai);
  // Set before the return, so the player's own seat is marked as open although it has no opponent
  // view.
  seat.player.openhand = true;
  if (!seat.opponent) return;
  seat.player.cards = toHandCards(shown.showCardInfo);
  seat.opponent->showOpenHand(shown.showCardInfo);
}

}  // namespace vorla::ddz
