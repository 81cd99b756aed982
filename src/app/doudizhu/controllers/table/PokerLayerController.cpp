/*
 * Ties the table's state events to the clearing up between hands, and holds the keypad while on
 * the scene. The clearing comes in layers: clearHand() takes the cards, clearLastHand() also takes
 * the settlement, and abortHand() instead closes boards, ends delegation and forces the states.
 */
#include "app/doudizhu/controllers/table/PokerLayerController.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/views/LoadingView.h"
#include "engine/layout/Layout.h"

namespace vorla::ddz {

PokerLayerController::PokerLayerController(TableProperties properties, const Stakes& stakes)
    : _table(*addChild(loadLayout("ccb/PokerLayer")), std::move(properties), stakes) {
  _table.onTableEvent(TableModel::DISPATCHING_EVENT, [this] {
    // Clearing comes first because it empties _hand, which the dealing also works with.
    clearLastHand();
    _dealing.onGameDispatchingCard();
  });
  _table.onTableEvent(TableModel::REQUESTREADYEVENT, [this] { onTableRequestReady(); });
  for (const TableState state : {TableModel::START_EVENT, TableModel::JOINQUEUE_EVENT,
                                 TableModel::READY_EVENT, TableModel::REQUESTREADYEVENT}) {
    // The state is copied into the closure, and the call is virtual, so a derived table's override
    // receives these states too.
    _table.onTableEvent(state, [this, state] { updateUI(state); });
  }
}

void PokerLayerController::updateUI(TableState state) {
  // States other than prepare have no effect here.
  if (state == TableState::prepare) _settlement.removeWinLose();
}

void PokerLayerController::ClearTabel() {
  abortHand(TableState::prepare);
  _seating.vacateOpponents();
}

void PokerLayerController::endHandInPlace() {
  abortHand(TableState::waitingnextround);
}

void PokerLayerController::onEnter() {
  _keypad = acquireKeypad(*this);
}

void PokerLayerController::onExit() {
  _keypad.cancel();
  dismissPokerControlDialogs();
  LoadingView::hide();
  removeIfPresent(_table.continueGameNode);
}

void PokerLayerController::clearLastHand() {
  clearHand();
  _settlement.removeWinLose();
  _settlement.closeBillingDetails();
}

void PokerLayerController::onTableRequestReady() {
  // Lighter than clearHand(): the player's own hand is not cleared, and the seats lose only their
  // last play.
  _landlord.removePublicCards();
  for (TableSeat& seat : _table.seats) {
    seat.removeLastPlay();
  }
}

void PokerLayerController::clearHand() {
  _hand.clear();
  _landlord.removePublicCards();
  for (TableSeat& seat : _table.seats) {
    seat.clearHand();
  }
}

// The caller chooses the state that the table is left in: prepare when the opponents are to leave
// as well, waitingnextround when they stay.
void PokerLayerController::abortHand(TableState next) {
  dismissPokerControlDialogs();
  _delegation.endAll();
  clearHand();
  for (TableSeat& seat : _table.seats) {
    seat.player.forceState(PlayerState::idle);
  }
  _table.model.forceState(next);
}

}  // namespace vorla::ddz
