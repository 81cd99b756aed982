#pragma once

#include "app/dezhou/lobby/table/models/Seats.h"

namespace vorla::dz {

/// Where the remote control's selection stands at the table: on a seat, or on the tip button,
/// which lies in the ring between client seats 3 and 4. On the button it keeps its seat.
class SeatSelection {
public:
  ClientSeat Seat() const { return _selectedIndex; }
  bool OnTipButton() const { return _onTipButton; }

  /// Left runs 1, 2, 3, tip button, 4, 5, 1; Right the other way round.
  void Left();
  void Right();

  void ChooseSeat(ClientSeat seat);
  void ChooseTipButton() { _onTipButton = true; }

private:
  ClientSeat _selectedIndex = ClientSeat::From(1);
  bool _onTipButton = false;
};

}  // namespace vorla::dz
