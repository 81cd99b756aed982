#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

/// The server takes over the play of a seat that does not answer, and hands it back.
class Delegation {
public:
  explicit Delegation(Table& table);

  /// Nobody is delegated any more; the opponents' marks stay until the server or a seating clears
  /// them.
  void endAll();

private:
  void setDelegated(TableSeat& seat, bool delegated);
  void offerToCancel();
  static void withdrawOffer();

  Table& _table;
};

}  // namespace vorla::ddz
