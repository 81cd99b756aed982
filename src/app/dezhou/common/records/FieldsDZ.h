#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "engine/core/encoding/Json.h"

namespace vorla::dz {

using ddz::CardCode;

/// Stacks, bets, pots, blinds, buy-ins and gold.
using Chips = std::int64_t;

/// Server seats run from 1 to this.
inline constexpr int SEAT_COUNT = 5;
inline constexpr std::size_t BOARD_SIZE = 5;
inline constexpr std::size_t HOLE_CARDS = 2;
inline constexpr std::size_t SIDE_POTS = 4;

/// What a turn lasts when the table does not say, or says something unusable.
inline constexpr int DEFAULT_TURN_SECONDS = 15;

Chips ChipsOf(const Json& value);

/// A seat from 1 to 5, or nothing.
std::optional<int> SeatOf(const Json& value);

/// A seat, or 0 for none.
int SeatOrNone(const Json& value);

/// One of the 52 suited cards, or nothing.
std::optional<CardCode> CardOf(const Json& value);

/// The cards of a list that name a suited card, at most `limit` of them.
std::vector<CardCode> CardsOf(const Json& list, std::size_t limit);

/// At most four side pots, in order.
std::vector<Chips> SidePotsOf(const Json& list);

/// The items that decode, in order; the others are left out.
template <class Decode>
auto EntriesOf(const Json& list, Decode decode) {
  std::vector<typename std::invoke_result_t<Decode, const Json&>::value_type> entries;
  for (const Json& item : list.items()) {
    if (auto entry = decode(item)) entries.push_back(std::move(*entry));
  }
  return entries;
}

/// Counts what `OnePerSeat` drops, and logs it once the list is read.
class DroppedEntries {
public:
  explicit DroppedEntries(std::string_view list) : _list(list) {}
  DroppedEntries(const DroppedEntries&) = delete;
  DroppedEntries& operator=(const DroppedEntries&) = delete;
  ~DroppedEntries();

  void Count(std::size_t entries = 1) { _dropped += entries; }

private:
  std::string_view _list;
  std::size_t _dropped = 0;
};

/// The items that decode, each for a seat that no earlier item took, so at most one a seat: a
/// table shows no more, however many the server sends. What goes is logged, in one line.
template <class Decode>
auto OnePerSeat(const Json& list, std::string_view name, Decode decode) {
  std::vector<typename std::invoke_result_t<Decode, const Json&>::value_type> entries;
  std::vector<int> seats;
  DroppedEntries dropped(name);
  std::size_t read = 0;
  for (const Json& item : list.items()) {
    if (seats.size() == SEAT_COUNT) {
      dropped.Count(list.size() - read);
      break;
    }
    ++read;
    const auto seat = SeatOf(item["sit_id"]);
    if (!seat) continue;
    if (std::find(seats.begin(), seats.end(), *seat) != seats.end()) {
      dropped.Count();
      continue;
    }
    if (auto entry = decode(item)) {
      seats.push_back(*seat);
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

/// Empty texts stand for "nothing to say".
inline std::string TextOf(const Json& value) {
  return value.textOr();
}

}  // namespace vorla::dz
