/*
 * Names the type of a play from the sizes of its rank groups. The largest group decides: a four
 * goes to one set of rules, otherwise a three to the next, and only a play with neither can be a
 * single, a pair, a run or the two jokers.
 */
#include "app/doudizhu/single/PlayType.h"

#include "app/doudizhu/single/CardGroups.h"

namespace vorla::ddz {
namespace {

using enum CardType;

constexpr std::size_t SHORTEST_STRAIGHT = 5;
constexpr std::size_t SHORTEST_PAIR_STRAIGHT = 3;

CardType typeWithFour(const CardGroups& groups, std::size_t count) {
  if (count == 4) return Bomb;
  // The two extra cards may be anything: two singles, a pair or both jokers.
  if (count == 6) return FourPlusOne;
  return count == 8 && groups.two.size() == 2 ? FourPlusTwo : Unknown;
}

CardType typeWithThrees(const CardGroups& groups, std::size_t count) {
  if (!isStraight(groups.three)) return Unknown;
  const std::size_t kickers = count - 3 * groups.three.size();
  // 333 444 55 66 has 10 - 6 = 4 kickers and two pairs, so `onlyPairs` holds. Jokers are in
  // neither group, so one among the kickers makes both flags false.
  const bool onlySingles = kickers == groups.one.size();
  const bool onlyPairs = kickers == 2 * groups.two.size();
  switch (count) {
    case 3: return ThreeOfKind;
    case 4: return ThreeOfKindPlusOne;
    case 5: return onlyPairs ? ThreeOfKindPlusPair : Unknown;
    case 6: return kickers == 0 ? StraightThree : Unknown;
    case 7: return Unknown;
    case 8: return kickers == 2 ? StraightThreePlusSingle : Unknown;
    default: break;
  }
  // This has to come first: without kickers both flags are true.
  if (kickers == 0) return StraightThree;
  if (onlySingles) return StraightThreePlusSingle;
  return onlyPairs ? StraightThreePlusPair : Unknown;
}

CardType typeOfSinglesOrPairs(const CardGroups& groups, std::size_t count) {
  if (count == 1) return Single;
  if (count == 2 && groups.king.size() == 2) return DoubleKing;
  if (count == 2 && groups.two.size() == 1) return Pair;
  // Equal counts mean that there is no pair and no joker among the cards.
  if (count == groups.one.size() && count >= SHORTEST_STRAIGHT && isStraight(groups.one)) {
    return Straight;
  }
  const std::size_t pairs = groups.two.size();
  if (count == 2 * pairs && pairs >= SHORTEST_PAIR_STRAIGHT && isStraight(groups.two)) {
    return StraightDouble;
  }
  return Unknown;
}

}  // namespace

CardType getCardsType(const Cards& cards) {
  const CardGroups groups = divideCards(cards);
  if (!groups.four.empty()) return typeWithFour(groups, cards.size());
  if (!groups.three.empty()) return typeWithThrees(groups, cards.size());
  return typeOfSinglesOrPairs(groups, cards.size());
}

}  // namespace vorla::ddz
