#pragma once

#include <vector>

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/Scale.h"

namespace vorla::ddz {

/// Diamonds, clubs, hearts, spades, and one colour for both jokers.
enum class CardColor { fangkuai = 1, meihua, hongtao, heitao, wang };

/// 3 to 14 from the three to the ace, then the two, the small and the big joker. The jokers have
/// values of their own, so they never count as a pair.
enum class CardValue { er = 15, xiaowang, dawang };

template <>
inline constexpr bool IS_SCALE<CardValue> = true;

/// A card as lift completion sees it.
struct IntCard {
  CardColor color;
  CardValue val;

  bool operator==(const IntCard&) const = default;
};

using IntCards = std::vector<IntCard>;

namespace AutoChooseCard {

IntCards convertCardsToInt(const Cards& codes);
Cards convertIntToCards(const IntCards& cards);

/// Highest first: by value, then by colour.
bool cardComparatorDes(IntCard left, IntCard right);

}  // namespace AutoChooseCard
}  // namespace vorla::ddz
