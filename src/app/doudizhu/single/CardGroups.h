#pragma once

#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/Scale.h"

namespace vorla::ddz {

/// How the computers rank cards: 3 to 15 from the three to the two, and the jokers far above, so
/// that no run reaches them.
enum class SortValue { ace = 14, blackJoker = 98, redJoker = 99 };

template <>
inline constexpr bool IS_SCALE<SortValue> = true;

SortValue converCardToNumber(CardCode card);
Cards sortedLowestFirst(Cards cards);

/// The cards of one rank each, the lowest rank first.
using Groups = std::vector<Cards>;

/// Cards by how many of their rank there are. The jokers stand apart.
struct CardGroups {
  Cards king;
  Groups one;
  Groups two;
  Groups three;
  Groups four;
};

CardGroups divideCards(const Cards& cards);

/// Whether the groups' ranks follow one another.
bool isStraight(const Groups& groups);

}  // namespace vorla::ddz
