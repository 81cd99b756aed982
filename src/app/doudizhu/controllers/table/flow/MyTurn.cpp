/*
 * Decides what the player is offered on their turn and sends the play or the pass. begin opens the
 * fitting board, or moves by itself when one card is left. The boards answer through
 * PlayBoardDelegate, and those calls either change which cards are lifted in MyHand or end the
 * turn. A play is checked against the rival's cards before it is sent.
 */
#include "app/doudizhu/controllers/table/flow/MyTurn.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/boards/LordExtraShowCardController.h"
#include "app/doudizhu/controllers/boards/PlayCardMustBoardController.h"
#include "app/doudizhu/controllers/boards/PlayCardOptionBoardController.h"
#include "app/doudizhu/controllers/table/Table.h"
#include "app/doudizhu/controllers/table/hand/MyHand.h"
#include "app/doudizhu/services/GameRPCService.h"

namespace vorla::ddz {

MyTurn::MyTurn(Table& table, MyHand& hand) : _table(table), _hand(hand) {
  table.onReply(Events::Network::ContinueGame, [this] { onCaughtUp(); });
}

template <class Board, class... Args>
void MyTurn::openBoard(Args... args) {
  // The inheritance is private, so the conversion to the delegate has to take place inside this
  // class.
  PlayBoardDelegate& delegate = *this;
  openPopup<Board>(Board::optionsAt(_table.me().timerPlace(), Board::NAME), delegate, args...);
}

void MyTurn::begin() {
  // The server plays for a delegated seat, so no board is opened.
  if (_table.me().player.isdelegated) return;
  if (_table.me().player.cardscount == 1) {
    // A retold turn has been answered long ago; a request now would be taken for the present one.
    _lastCardWaits = _table.isCatchingUp();
    if (!_lastCardWaits) moveWithLastCard();
    return;
  }
  // The landlord's first play leads freely as well, so this narrower case has to be tested before
  // the general one.
  if (_hand.isLordsFirstPlay()) return openBoard<LordExtraShowCardController>();
  if (_hand.isFreeLead()) return openBoard<PlayCardMustBoardController>();
  // With nothing that beats the rival the board still opens, since the player has to pass, and it
  // is told that no play is possible.
  const bool canBeat = !getHintableCards().empty();
  if (!canBeat) _table.effects->playCantSendAnimation();
  openBoard<PlayCardOptionBoardController>(canBeat);
}

void MyTurn::onCaughtUp() {
  const bool isMyTurn = _table.me().player.getState() == PlayerState::countdown;
  // The exchange stands first so that the flag is cleared even when it is not the player's turn.
  // If the retold turn was already answered, the state is no longer countdown and nothing is sent.
  if (std::exchange(_lastCardWaits, false) && isMyTurn) moveWithLastCard();
}

void MyTurn::moveWithLastCard() {
  if (getHintableCards().empty()) return onPlayerGiveupSendCard();
  // The whole hand is the one card. It must be lifted first, because onPlayerWantSendCard sends
  // what is lifted.
  _hand.select([](HandSelection& cards) { cards.liftOnly(cards.getMyCardsValue()); });
  onPlayerWantSendCard();
}

bool MyTurn::haveCardsAlreadyTopSelected() const {
  return _hand.selection().haveCardsAlreadyTopSelected();
}

std::vector<Cards> MyTurn::getHintableCards() const {
  return _hand.selection().getHintableCards(_hand.rivalPlay());
}

/// The cards stay lifted until the server has accepted or refused the play.
void MyTurn::onPlayerWantSendCard() {
  const Cards lifted = _hand.selection().getAlreadTopedCardValues();
  // With no cards lifted, or a wrong choice, nothing is sent and the board stays open for another
  // try.
  if (lifted.empty()) return _table.effects->playChooseCardHintAnimation();
  if (!_hand.selection().isTopedCardsValidToSend(_hand.rivalPlay())) {
    return _table.effects->playWrongCardAnimation();
  }
  dismissPokerControlDialogs();
  Table::send(GameRPCService::sendCard(lifted));
}

void MyTurn::onPlayerGiveupSendCard() {
  dismissPokerControlDialogs();
  _hand.clearAbandonedDispatch();
  Table::send(GameRPCService::giveupSendCard());
}

/// After an ordinary time-out it is the server that makes the move.
void MyTurn::onTurnSendCardTimedout(bool automatic) {
  automatic ? onPlayerGiveupSendCard() : dismissPokerControlDialogs();
}

void MyTurn::onPlayerNeedCardHint(const std::optional<Cards>& hintCards) {
  if (!hintCards) return onPlayerGiveupSendCard();
  // A hint is ignored while cards are still moving; the player can ask again.
  if (_hand.view().isAnyCardsRunningActions()) return;
  _hand.select([&](HandSelection& cards) { cards.liftOnly(*hintCards); });
}

void MyTurn::onPlayerWantLiftUpCard() {
  _hand.select(&HandSelection::onPlayerWantLiftUpCard);
  // Lifting a card may lead the hand to choose further cards by itself; putting one down has no
  // such step.
  _hand.onAutoChooseLiftUpCard();
}

void MyTurn::onPlayerWantPutDownCard() {
  _hand.select(&HandSelection::onPlayerWantPutDownCard);
}

void MyTurn::onPlayerWantSelectLeftCard() {
  _hand.select(&HandSelection::onPlayerWantSelectLeftCard);
}

void MyTurn::onPlayerWantSelectRightCard() {
  _hand.select(&HandSelection::onPlayerWantSelectRightCard);
}

}  // namespace vorla::ddz
