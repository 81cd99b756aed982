#pragma once

#include "app/niuniu/controllers/table/NiuNiuTableViews.h"
#include "app/niuniu/models/NiuNiuTableModel.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The phone's top seats: taking one, the seats as the server fills them, and the bets of those
/// who sit there, whose chips fly from their seats.
class NiuNiuSeatsFlow {
public:
  NiuNiuSeatsFlow(Node& host, Node& table, NiuNiuTableModel& model, NiuNiuTableViews& views);

  /// Hears the server's seat messages for as long as the table shows.
  void BindListeners();
  /// A seat 1..8 that a finger touched, or below 1 for none.
  void sitDown(int seat);
  void setTopPlayer();
  /// Where the chips of a spot start and end: a taken seat's own, else the crowd's for a seat.
  Vec2 SpotPosition(int spot) const;

private:
  void handleNiuNiu_UpdateSeat(const UpdateSeatPush& push);
  void handleNiuNiu_B_Wagered_seat(const WageredSeatPush& push);

  Node& _host;
  Node& _table;
  NiuNiuTableModel& _model;
  NiuNiuTableViews& _views;
  bool _phone;
};

}  // namespace vorla::nn
