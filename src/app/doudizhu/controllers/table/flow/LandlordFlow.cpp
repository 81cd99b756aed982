/*
 * Runs the election of the landlord in two layers. Server replies change the player and table
 * models, and the events of those models drive the clocks, marks, boards and cards on screen. The
 * player's board just sends an answer; the mark appears when the server's result comes back. The
 * confirmed landlord closes the election: hands and roles are stored first, then the public cards
 * and the landlord's icon are shown.
 */
#include "app/doudizhu/controllers/table/flow/LandlordFlow.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/boards/CallGrabLordController.h"
#include "app/doudizhu/controllers/strips/PublicCardViewController.h"
#include "app/doudizhu/controllers/table/hand/MyHand.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "engine/core/Log.h"

namespace vorla::ddz {
namespace {

constexpr std::pair<PlayerState, std::string_view> ANSWER_MARKS[] = {
    {PlayerModel::CALLLORD_EVENT, "#p_call2.png"},
    {PlayerModel::NOTCALLLORD_EVENT, "#p_notcall2.png"},
    {PlayerModel::GRABLORD_EVENT, "#p_scramble2.png"},
    {PlayerModel::NOTGRABLORD_EVENT, "#p_notscramble2.png"},
};

}  // namespace

LandlordFlow::LandlordFlow(Table& table, MyHand& hand) : _table(table), _hand(hand) {
  listenToReplies();
  listenToModels();
}

void LandlordFlow::listenToReplies() {
  using namespace Events::Network;
  _table.onSeatedReply(CallLordTurn, [this](SeatId id) {
    _table.seat(id).player.decideCallLord();
    // A call turn also moves the table model on; the grab turn below leaves it alone.
    _table.model.electLord();
  });
  _table.onSeatedReply(CallLordResult, [this](const LordDecision& decision) {
    TableSeat& seat = _table.seat(decision.seat);
    _table.say(seat, decision.yes ? Voice::jiaodizhu : Voice::bujiao);
    seat.player.callLord(decision.yes);
  });
  _table.onSeatedReply(GrabLordTurn,
                       [this](SeatId id) { _table.seat(id).player.decideGrabLord(); });
  _table.onSeatedReply(GrabLordResult, [this](const LordDecision& decision) {
    TableSeat& seat = _table.seat(decision.seat);
    _table.say(seat, decision.yes ? Voice::qiangdizhu : Voice::buqiang);
    seat.player.grabLord(decision.yes);
  });
  _table.onSeatedReply(ConfirmedLord,
                       [this](const LordInfo& info) { handleConfirmedLordResult(info); });
}

void LandlordFlow::listenToModels() {
  _table.onSeatEvent(PlayerModel::CALLLORD_CHANCE_EVENT,
                     [this](TableSeat& seat) { onTurn(seat, Round::Call); });
  _table.onSeatEvent(PlayerModel::GRABLORD_CHANCE_EVENT,
                     [this](TableSeat& seat) { onTurn(seat, Round::Grab); });
  for (const auto& [event, mark] : ANSWER_MARKS) {
    // The text view is copied into the listener and stays valid after the loop, because it points
    // at a string literal.
    _table.onSeatEvent(event, [this, picture = mark](TableSeat& seat) { onAnswer(seat, picture); });
  }
  _table.onSeatEvent(PlayerModel::CERTIFYSELF_EVENT,
                     [this](TableSeat& seat) { onPlayerIdentityRecongnized(seat); });
  _table.onSeatEvent(PlayerModel::WAIT_EVENT, &TableSeat::stopClock);
  _table.onTableEvent(TableModel::LORDCONFIRMEDEVENT, [this] { onTableConfirmedLord(); });
}

void LandlordFlow::onTurn(TableSeat& seat, Round round) {
  // The seat's earlier answer must go before it is asked again, for example when a seat that has
  // called may now grab.
  seat.removeMark();
  // Opponents get a clock at their seat; the player gets the board at the same kind of place.
  if (!seat.isMe()) return seat.startClock(AppConfig::CallLordTimeout);

  using Board = CallGrabLordController;
  const bool calling = round == Round::Call;
  dismissPokerControlDialogs();
  // The callback holds a copy of the flag and nothing else, so it does not depend on the seat or
  // on this object.
  openPopup<Board>(
      Board::optionsAt(seat.timerPlace(), Board::NAME),
      calling ? Board::Type::CallLord : Board::Type::GrabLord, [calling](bool yes) {
        dismissPokerControlDialogs();
        Table::send(calling ? GameRPCService::callLord(yes) : GameRPCService::grabLord(yes));
      });
}

void LandlordFlow::onAnswer(TableSeat& seat, std::string_view mark) {
  // The result may arrive without the player having touched the board, so the board is closed here
  // as well.
  if (seat.isMe()) dismissPokerControlDialogs();
  seat.stopClock();
  seat.showMark(mark);
}

void LandlordFlow::handleConfirmedLordResult(const LordInfo& info) {
  // As landlord the player needs the complete new hand from the server, since takeLordCards
  // replaces the old one with it. An empty list would wipe the hand.
  const bool lacksMyHand = _table.seat(info.lordId).isMe() && info.myCard.empty();
  // The check comes before any change, so a refused message leaves models and screen untouched.
  if (lacksMyHand || _table.model.getState() != TableState::electinglord) {
    return logWarning("The landlord is named out of turn, or without the cards");
  }
  // The deal may still be moving on screen, and the landlord's cards are to join a hand that is
  // complete.
  _hand.view().finishDeal();
  takeLordCards(info);
  _table.model.lordtimes = info.lordBonus;
  _table.model.publicCards = info.lordCard;
  // The bonus and the public cards must be in the model by now, because onTableConfirmedLord reads
  // both for its view.
  _table.model.confirmedLord();
  for (TableSeat& seat : _table.seats) {
    // The role and the card count have to be stored before selfCertified, whose event leads to
    // onPlayerIdentityRecongnized, where both are read.
    seat.player.landlord = seat.player.myseat == info.lordId;
    seat.player.selfCertified();
  }
}

void LandlordFlow::takeLordCards(const LordInfo& info) {
  TableSeat& lord = _table.seat(info.lordId);
  lord.player.cardscount = LORD_HAND_SIZE;
  if (lord.isMe()) {
    // The server's list is the whole hand and replaces the old one, so nothing is added to it
    // here.
    lord.player.cards = toHandCards(info.myCard);
  } else if (!info.lordShowCard.empty()) {
    // An opponent's cards are known only when the hand is open. For a closed hand the list is
    // empty and just the count changes.
    lord.player.cards = toHandCards(info.lordShowCard);
    lord.opponent->refreshOpenHand(info.lordShowCard);
  }
}

void LandlordFlow::onTableConfirmedLord() {
  // Clears the view of an earlier hand, so that two sets of public cards never lie on top of each
  // other.
  removePublicCards();
  _publicCardView = _table.layout->add<PublicCardViewController>(_table.model.publicCards,
                                                                 _table.model.lordtimes);
  _publicCardView->setPosition(_table.placeOf("publicCardPlaceholder"));
}

void LandlordFlow::onPlayerIdentityRecongnized(TableSeat& seat) {
  if (seat.player.landlord) showLandlord(seat);
  if (seat.opponent) seat.opponent->showCardCount(seat.player.cardscount);
  seat.removeMark();
  // Waiting stops the seat's clock through WAIT_EVENT.
  seat.player.wait();
  _hand.setTouchable(true);
}

void LandlordFlow::showLandlord(TableSeat& seat) {
  seat.showLandlordIcon();
  if (!seat.isMe()) return;
  // The hand passed here already contains the public cards; they are named separately so the view
  // knows which ones are new.
  _hand.view().addLordCards(_hand.selection().getMyCardsValue(), _table.model.publicCards,
                            !_table.model.isContinueGaming);
}

}  // namespace vorla::ddz
