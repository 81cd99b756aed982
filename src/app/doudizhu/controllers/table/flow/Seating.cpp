/*
 * Seats the players, shows them as ready and clears the table when they leave. A GameReady reply
 * fills the seats and then readies the players and the table model, whose event draws the plates
 * and takes down the loading cover. Replies that arrive while the last hand is still being settled
 * are tried again on a timer until the models can accept them.
 */
#include "app/doudizhu/controllers/table/flow/Seating.h"

#include "app/doudizhu/controllers/table/seats/SideNodes.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/views/LoadingView.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

/// The server may be ahead of the settlement on screen; its news then waits.
constexpr Seconds RETRY_TIME = 0.1;

void assignProfile(PlayerProfile& player, const PlayerProfile& profile) {
  // Both sides are seen as PlayerProfile, so just that part of a player model is copied; its cards
  // and its state stay as they are.
  player = profile;
}

}  // namespace

Seating::Seating(Table& table) : _table(table) {
  using namespace Events::Network;
  table.onReply(JoinQueueResult, [this] { _table.model.joinedQueue(); });
  table.onReply(GameReady, [this](const TableSeating& seating) { handleGameReady(seating); });
  table.onSeatedReply(PlayerReady, [this](SeatId seat) { handlePlayerReady(seat); });
  table.onReply(TableUserExit, [this] { handleTableUserExit(); });

  table.onTableEvent(TableModel::READY_EVENT, [this] { onGameReady(); });
  table.onSeatEvent(PlayerModel::READY_EVENT, [](TableSeat& seat) { seat.showReady(true); });
  table.onSeatEvent(PlayerModel::START_EVENT, [](TableSeat& seat) {
    // Traces of the last hand go when a player starts anew.
    seat.player.openhand = false;
    seat.removeLandlordIcon();
  });
  seatMe();
}

void Seating::vacateOpponents() {
  for (TableSeat& seat : _table.seats) {
    seat.showReady(false);
    seat.vacate();
  }
}

void Seating::seatMe() {
  TableSeat& me = _table.me();
  assignProfile(me.player, *G_PlayerDetailModel);
  me.showPlayer();
  _table.layout->find<Label>(SIDE_NODES[VisiblePos::Me].name)->setText(me.player.nickname);
}

void Seating::handleGameReady(const TableSeating& seating) {
  // For a game that is not new the players keep their seats. If nobody was ever seated, the reply
  // is dropped by the next line.
  if (seating.isNewGame) seatPlayers(seating);
  if (!_table.isSeated) return;
  for (TableSeat& seat : _table.seats) {
    seat.player.ready();
  }
  _table.model.ready();
}

void Seating::seatPlayers(const TableSeating& seating) {
  vacateOpponents();
  _table.isSeated = true;
  _table.model.roomId = seating.roomId;
  _table.model.tableId = seating.tableId;
  for (const SeatId id : ALL_SEATS) {
    // The server's seat number is turned into a place as seen from the player's own seat, so
    // seating.seatId itself lands on Me.
    TableSeat& seat = _table.at(realPos2VisiblePos(id, seating.seatId));
    const SeatPlayerInfo& info = seating.players[id];
    PlayerModel& player = seat.player;
    player.myseat = id;
    player.roomid = info.roomId;
    player.tableid = info.tableId;
    player.signature = info.signature;
    // The player's own profile was set by seatMe; just the seat, room, table and signature are
    // taken from the reply.
    if (seat.isMe()) continue;
    assignProfile(player, info);
    player.isdelegated = false;
    // The model served the previous opponent and may be in any state, so it is set to idle
    // outright instead of by a normal step.
    player.forceState(PlayerState::idle);
  }
}

void Seating::onGameReady() {
  LoadingView::hide();
  for (TableSeat& seat : _table.seats) {
    seat.showReady(false);
    seat.showPlayer();
    if (!seat.opponent) continue;
    // The stakes hold a pointer to member, which picks the kind of holding this table plays for.
    seat.opponent->showPlate(seat.player.shownName(), seat.player.*_table.stakes.holding);
  }
}

void Seating::handlePlayerReady(SeatId seat) {
  PlayerModel& player = _table.seat(seat).player;
  if (player.canReady()) return player.ready();
  // If the player becomes ready to accept after one second, this has run about ten times. The seat
  // number is captured, so the player is looked up afresh each time.
  _table.layout->after(RETRY_TIME, [this, seat] { handlePlayerReady(seat); });
}

void Seating::handleTableUserExit() {
  // Leaving at once would clear the seats under a settlement that is still on screen.
  if (_table.model.getState() != TableState::waitingnextround) {
    return _table.layout->after(RETRY_TIME, [this] { handleTableUserExit(); });
  }
  vacateOpponents();
  for (TableSeat& seat : _table.seats) {
    seat.clearHand();
  }
  _table.model.start();
}

}  // namespace vorla::ddz
