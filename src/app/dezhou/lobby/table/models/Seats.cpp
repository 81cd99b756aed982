/*
 * Rotates the server's seat numbers to put the user's at client seat 1, filling two arrays that
 * are each other's inverse.
 */
#include "app/dezhou/lobby/table/models/Seats.h"

namespace vorla::dz {
namespace {

/// The remainder that is never negative.
int Wrap(int value) {
  return ((value % SEAT_COUNT) + SEAT_COUNT) % SEAT_COUNT;
}

}  // namespace

void SeatMaps::TableSeatMapping(ServerSeat mine) {
  if (!mine) return;
  for (const ClientSeat client : AllClientSeats()) {
    // Rotates from zero: for server seat 4, client seat 3 gives Wrap(5) + 1 = 1.
    const ServerSeat server = ServerSeat::From(Wrap(mine.Number() - 1 + client.Number() - 1) + 1);
    _clientSeatToSerSeat[client.Index()] = server;
    _serSeatToClientSeat[server.Index()] = client;
  }
}

ClientSeat SeatMaps::ClientOf(ServerSeat seat) const {
  return seat ? _serSeatToClientSeat[seat.Index()] : ClientSeat();
}

ServerSeat SeatMaps::ServerOf(ClientSeat seat) const {
  return seat ? _clientSeatToSerSeat[seat.Index()] : ServerSeat();
}

}  // namespace vorla::dz
