#pragma once

#include <functional>

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/controllers/table/Stakes.h"
#include "app/doudizhu/controllers/table/seats/TableSeat.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/views/TableEffects.h"

namespace vorla::ddz {

/// What the parts of the table controller share: the layout, the models and the room.
///
/// The parts work in two steps. The handler of a reply only changes the models, and the handler of
/// the model's event draws; so a reply that comes out of turn is refused and draws nothing.
class Table {
public:
  Table(Node& tableLayout, TableProperties properties, const Stakes& playedFor);

  TableSeat& at(VisiblePos position) { return seats[position]; }
  TableSeat& me() { return at(VisiblePos::Me); }
  TableSeat& seat(SeatId id) { return at(realPos2VisiblePos(id, me().player.myseat)); }

  Vec2 placeOf(std::string_view node) const { return layout->find(node)->position(); }
  bool inMode(RoomMode mode) const { return room.isShowdown == mode; }

  /// While the server retells a hand that is under way, the table is silent and nothing glides.
  bool isCatchingUp() const { return static_cast<bool>(continueGameNode); }
  void playEffect(std::string_view key) const;
  void say(const TableSeat& speaker, Voice voice) const;

  static void send(const DoudizhuRequest& request) { G_RPCProxy->sendRequest(request); }

  // Listening, for as long as the layout is on the scene

  template <class Payload, class Handler>
  void onReply(EventKey<Payload> event, Handler handler) const {
    G_RPCProxy->addEventListener(*layout, event, std::move(handler));
  }

  /// For a reply that names a seat, and so means nothing before the seating.
  template <class Payload, class Handler>
  void onSeatedReply(EventKey<Payload> event, Handler handler) const {
    onReply(event, [this, handler](const Payload& payload) {
      if (checkSeated()) handler(payload);
    });
  }

  void onTableEvent(TableState entered, std::function<void()> handler);
  void onSeatEvent(PlayerState entered, const std::function<void(TableSeat&)>& handler);
  /// The seat has won or lost.
  void onSeatSettled(const std::function<void(TableSeat&)>& handler);

  const Handle<Node> layout;
  const Handle<TableEffects> effects;
  const Stakes stakes;
  TableModel model;
  PerPosition<TableSeat> seats;
  bool isSeated = false;
  /// The last room login; it has no mode before the first.
  TableRoomInfo room;
  Handle<Node> continueGameNode;

private:
  bool checkSeated() const;
};

/// Closes whatever board asks the player for a decision.
void dismissPokerControlDialogs();

}  // namespace vorla::ddz
