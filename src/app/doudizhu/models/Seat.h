/*
 * Maps the server's seat numbers to the three sides of the screen and back, as seen from the
 * player's own seat. Both directions rest on `seatRightOf` and `seatLeftOf`, so they stay each
 * other's inverse. `ForEachOfThree` stores a value per seat or per side, and its key type keeps
 * the two from being mixed up.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vorla::ddz {

inline constexpr int SEAT_COUNT = 3;

/// A seat in the server's numbering.
enum class SeatId { Zero, One, Two };

/// Where a seat is drawn.
enum class VisiblePos { Right, Me, Left };

// In the order of the enumerators, so that a seat's number is also its index here.
inline constexpr std::array ALL_SEATS{SeatId::Zero, SeatId::One, SeatId::Two};
inline constexpr std::array ALL_POSITIONS{VisiblePos::Right, VisiblePos::Me, VisiblePos::Left};
inline constexpr std::array OPPONENT_POSITIONS{VisiblePos::Right, VisiblePos::Left};

constexpr int numberOf(SeatId seat) {
  return static_cast<int>(seat);
}

// Checks the number before the cast, so 3 or -1 gives nothing instead of a `SeatId` that would
// index past an array.
constexpr std::optional<SeatId> seatNumbered(std::int64_t number) {
  if (number < 0 || number >= SEAT_COUNT) return std::nullopt;
  return static_cast<SeatId>(number);
}

/// The turn passes to the right.
constexpr SeatId seatRightOf(SeatId seat) {
  // Adding 2 modulo 3 is one step back without a negative remainder: from Zero it gives Two, from
  // One it gives Zero.
  return ALL_SEATS[(numberOf(seat) + 2) % SEAT_COUNT];
}

constexpr SeatId seatLeftOf(SeatId seat) {
  return ALL_SEATS[(numberOf(seat) + 1) % SEAT_COUNT];
}

// With One as the player's own seat, Zero is drawn on the right and Two on the left.
constexpr VisiblePos realPos2VisiblePos(SeatId seat, SeatId mine) {
  if (seat == mine) return VisiblePos::Me;
  return seat == seatRightOf(mine) ? VisiblePos::Right : VisiblePos::Left;
}

constexpr SeatId visiblePos2RealPos(VisiblePos position, SeatId mine) {
  if (position == VisiblePos::Me) return mine;
  return position == VisiblePos::Right ? seatRightOf(mine) : seatLeftOf(mine);
}

/// One value for each of the three, which only the right kind of key can index.
template <class Key, class T>
struct ForEachOfThree {
  // The braces give numbers and pointers a zero start.
  std::array<T, SEAT_COUNT> values{};

  T& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
  const T& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }

  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

template <class T>
using PerSeat = ForEachOfThree<SeatId, T>;

template <class T>
using PerPosition = ForEachOfThree<VisiblePos, T>;

}  // namespace vorla::ddz
