/*
 * Keeps the delegated flag of the seats in step with the server's replies. An opponent gets a
 * mark, while the player gets a popup that asks the server to end the delegation. The popup's
 * button changes no flag here; that happens when the server's cancel reply arrives or the round
 * ends.
 */
#include "app/doudizhu/controllers/table/flow/Delegation.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/popups/CancelDelegateController.h"
#include "app/doudizhu/services/GameRPCService.h"

namespace vorla::ddz {
namespace {

constexpr float STRIP_ABOVE_HAND = 30;

}  // namespace

Delegation::Delegation(Table& table) : _table(table) {
  using namespace Events::Network;
  table.onSeatedReply(PlayerDelegated, [this](SeatId id) { setDelegated(_table.seat(id), true); });
  table.onSeatedReply(PlayerCancelDelegate,
                      [this](SeatId id) { setDelegated(_table.seat(id), false); });
  table.onTableEvent(TableModel::ROUNDENDEVENT, [this] { endAll(); });
}

void Delegation::endAll() {
  withdrawOffer();
  for (TableSeat& seat : _table.seats) {
    seat.player.isdelegated = false;
  }
}

void Delegation::setDelegated(TableSeat& seat, bool delegated) {
  // The old value tells a change from a repeat: a second delegation reply for the player's own
  // seat opens no second popup.
  const bool wasDelegated = std::exchange(seat.player.isdelegated, delegated);
  if (seat.opponent) {
    seat.opponent->showDelegated(delegated);
  } else if (!delegated) {
    withdrawOffer();
  } else if (!wasDelegated) {
    offerToCancel();
  }
}

void Delegation::offerToCancel() {
  // Centred across the design width, 30 units above the left end of the hand.
  const Vec2 place{DESIGN_RESOLUTION.center().x,
                   _table.placeOf("bottomcard_left").y + STRIP_ABOVE_HAND};
  openPopup<CancelDelegateController>(
      {.name = CancelDelegateController::NAME, .position = place, .nooverlay = true},
      _table.inMode(RoomMode::RoomModeMatch),
      [] { Table::send(GameRPCService::cancelDelegate()); });
}

void Delegation::withdrawOffer() {
  scenePopups().dismissPopupByName(CancelDelegateController::NAME);
}

}  // namespace vorla::ddz
