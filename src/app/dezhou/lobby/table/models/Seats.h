#pragma once

#include <array>
#include <cstdint>

#include "app/dezhou/common/records/FieldsDZ.h"

namespace vorla::dz {

/// A seat number, 1 to 5, or 0 for none. The tag keeps the server's numbering and the screen's
/// apart, so that one is never used for the other.
template <class Tag>
class Seat {
public:
  constexpr Seat() = default;

  /// Anything outside 1 to 5 is no seat.
  static constexpr Seat From(std::int64_t number) {
    return number >= 1 && number <= SEAT_COUNT ? Seat(static_cast<int>(number)) : Seat();
  }

  constexpr int Number() const { return _number; }
  constexpr explicit operator bool() const { return _number != 0; }

  /// For arrays of five: 0 to 4. Only for a seat that is one.
  constexpr std::size_t Index() const { return static_cast<std::size_t>(_number - 1); }

  friend constexpr bool operator==(Seat, Seat) = default;

private:
  constexpr explicit Seat(int number) : _number(number) {}

  int _number = 0;
};

/// The server's numbering, which every message uses.
using ServerSeat = Seat<struct ServerSeatTag>;

/// A place on the screen: 1 at the bottom, where the user sits, then clockwise.
using ClientSeat = Seat<struct ClientSeatTag>;

/// Every client seat, from the bottom clockwise.
constexpr std::array<ClientSeat, SEAT_COUNT> AllClientSeats() {
  return {ClientSeat::From(1), ClientSeat::From(2), ClientSeat::From(3), ClientSeat::From(4),
          ClientSeat::From(5)};
}

/// Both directions between the numberings. Empty until the first rotation.
class SeatMaps {
public:
  /// Puts the user's server seat at client seat 1. No seat leaves both maps as they were.
  void TableSeatMapping(ServerSeat mine);

  bool IsBuilt() const { return static_cast<bool>(_clientSeatToSerSeat[0]); }

  /// No seat for no seat, and before the first rotation.
  ClientSeat ClientOf(ServerSeat seat) const;
  ServerSeat ServerOf(ClientSeat seat) const;

private:
  std::array<ServerSeat, SEAT_COUNT> _clientSeatToSerSeat{};
  std::array<ClientSeat, SEAT_COUNT> _serSeatToClientSeat{};
};

}  // namespace vorla::dz
