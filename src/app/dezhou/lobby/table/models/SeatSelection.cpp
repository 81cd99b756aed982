/*
 * Moves a selection round a ring of seats and a tip button; the button is a flag beside the kept
 * seat, so read both.
 */
#include "app/dezhou/lobby/table/models/SeatSelection.h"

namespace vorla::dz {

void SeatSelection::Left() {
  if (_selectedIndex.Number() == 3 && !_onTipButton) {
    _onTipButton = true;
    return;
  }
  _onTipButton = false;
  _selectedIndex = ClientSeat::From(_selectedIndex.Number() % SEAT_COUNT + 1);
}

void SeatSelection::Right() {
  if (_selectedIndex.Number() == 4 && !_onTipButton) {
    _onTipButton = true;
    return;
  }
  _onTipButton = false;
  // Adding SEAT_COUNT - 2 avoids a negative remainder: seat 1 gives 4 % 5 + 1 = 5.
  _selectedIndex = ClientSeat::From((_selectedIndex.Number() + SEAT_COUNT - 2) % SEAT_COUNT + 1);
}

void SeatSelection::ChooseSeat(ClientSeat seat) {
  if (!seat) return;
  _selectedIndex = seat;
  _onTipButton = false;
}

}  // namespace vorla::dz
