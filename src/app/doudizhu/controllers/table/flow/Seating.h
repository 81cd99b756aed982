#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// Players sit down, get ready and leave.
class Seating {
public:
  explicit Seating(Table& table);

  /// The opponents are no longer shown, and nobody is ready.
  void vacateOpponents();

private:
  void seatMe();
  void handleGameReady(const TableSeating& seating);
  void seatPlayers(const TableSeating& seating);
  void onGameReady();
  void handlePlayerReady(SeatId seat);
  void handleTableUserExit();

  Table& _table;
};

}  // namespace vorla::ddz
