/*
 * Converts between card characters and numeric strengths through positions in RANKS, and builds
 * the full deck.
 */
#include "app/doudizhu/utils/CardCode.h"

namespace vorla::ddz {

CardCode CardCode::suited(int suitDigit, int face) {
  // Face 3 is index 0 and face 15 index 12, the two; a smaller face wraps to a huge index, so at()
  // throws.
  const char rank = RANKS.at(static_cast<std::size_t>(face - LOWEST_FACE));
  const char suit = std::string_view("1234").at(static_cast<std::size_t>(suitDigit - 1));
  return {suit, rank};
}

Cards CardCode::deck() {
  Cards cards{BLACK_JOKER, RED_JOKER};
  for (const char suit : std::string_view("4321")) {
    for (const char rank : std::string_view("123456789abcd")) {
      cards.push_back({suit, rank});
    }
  }
  return cards;
}

int CardCode::face() const {
  return LOWEST_FACE + static_cast<int>(RANKS.find(_rank));
}

}  // namespace vorla::ddz
