/*
 * Decodes the fields that the records share, turning unusable input into a default, nothing or a
 * shorter list.
 */
#include "app/dezhou/common/records/FieldsDZ.h"

#include "engine/core/Log.h"

namespace vorla::dz {

// Runs when OnePerSeat returns, by any path, which gives one line a list however many entries
// went.
DroppedEntries::~DroppedEntries() {
  if (_dropped > 0) logWarning("dropped {} entries of {}: a seat shows one", _dropped, _list);
}

Chips ChipsOf(const Json& value) {
  return value.integerOr(0);
}

std::optional<int> SeatOf(const Json& value) {
  const auto seat = value.integer();
  // The range is checked on the wide integer, before the cast could cut a huge value down to a
  // valid seat.
  if (!seat || *seat < 1 || *seat > SEAT_COUNT) return std::nullopt;
  return static_cast<int>(*seat);
}

int SeatOrNone(const Json& value) {
  return SeatOf(value).value_or(0);
}

std::optional<CardCode> CardOf(const Json& value) {
  const auto text = value.isText() ? value.text() : std::nullopt;
  const auto card = text ? CardCode::parse(*text) : std::nullopt;
  if (!card || card->isJoker()) return std::nullopt;
  return card;
}

std::vector<CardCode> CardsOf(const Json& list, std::size_t limit) {
  std::vector<CardCode> cards;
  for (const Json& item : list.items()) {
    // The limit counts decoded cards, so unreadable items use up no place.
    if (cards.size() == limit) break;
    if (const auto card = CardOf(item)) cards.push_back(*card);
  }
  return cards;
}

std::vector<Chips> SidePotsOf(const Json& list) {
  std::vector<Chips> pots;
  for (const Json& item : list.items()) {
    if (pots.size() == SIDE_POTS) break;
    // An unreadable pot becomes 0 instead of being skipped, so the later pots keep their
    // positions.
    pots.push_back(ChipsOf(item));
  }
  return pots;
}

}  // namespace vorla::dz
