#pragma once

#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/Scale.h"

namespace vorla::ddz {

/// The jokers differ only in their suit.
enum class Suit { diamond, club, heart, spade, black, red };

/// The number cards have their own numbers. Both jokers share one rank, so they form a pair.
enum class Rank { three = 3, jack = 11, queen, king, ace, two, joker };

template <>
inline constexpr bool IS_SCALE<Rank> = true;

/// A card as the rules see it.
struct WQCard {
  Suit suit;
  Rank rank;

  bool operator==(const WQCard&) const = default;
};

using WQCards = std::vector<WQCard>;

namespace CardPredicate {

WQCard toWQCard(CardCode code);
WQCards convertTolvekToWQ(const Cards& codes);
Cards convertWQToTolvek(const WQCards& cards);

/// By rank, then by suit: lowest first, and highest first.
bool cardComparator(WQCard left, WQCard right);
bool cardComparatorDes(WQCard left, WQCard right);

}  // namespace CardPredicate

/// The order in which a hand is held and shown.
Cards sortedHighestFirst(Cards cards);

}  // namespace vorla::ddz
