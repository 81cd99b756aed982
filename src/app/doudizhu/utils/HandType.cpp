/*
 * Classifies a set of cards as one combination. typeOfPlay sorts the cards and has parseCards
 * group them by rank; the count of ranks in each group size then forms a Shape, which selects the
 * type. Shapes with a three take a separate path from those without. Runs rely on the descending
 * order that the sort sets up, since the first rank is taken as the top.
 */
#include "app/doudizhu/utils/HandType.h"

#include <algorithm>
#include <functional>

namespace vorla::ddz::CardPredicate {
namespace {

using enum HandKind;

constexpr HandType ILLEGAL;
constexpr std::size_t SHORTEST_STRAIGHT = 5;
constexpr std::size_t SHORTEST_PAIR_STRAIGHT = 3;

/// How many ranks are held once, twice, three and four times.
struct Shape {
  std::size_t singles = 0;
  std::size_t pairs = 0;
  std::size_t threes = 0;
  std::size_t fours = 0;

  bool operator==(const Shape&) const = default;
};

Shape shapeOf(const PropSets& sets) {
  return {sets.singleSet.size(), sets.pairSet.size(), sets.threeSet.size(), sets.fourSet.size()};
}

/// One rank is enough for a three with kickers; a longer run stays below the two.
HandType runOf(HandKind kind, const Ranks& ranks) {
  const bool tooHigh = ranks.size() > 1 && ranks.front() >= Rank::two;
  // Ranks 7, 6, 5 give rank 7 and repeatCount 3; 7, 5 is illegal.
  if (tooHigh || !is_rank_consective_inc(ranks)) return ILLEGAL;
  return {kind, ranks.front(), static_cast<int>(ranks.size())};
}

HandType threesWithKickers(HandKind kind, const Ranks& ranks) {
  HandType type = runOf(kind, ranks);
  type.airplane = type.repeatCount > 1;
  return type;
}

HandKind kindOfFour(const Shape& shape) {
  if (shape == Shape{.fours = 1}) return TYPE_BOMB;
  if (shape == Shape{.singles = 2, .fours = 1}) return TYPE_FOUR_WITH_TWO_SINGLE;
  if (shape == Shape{.pairs = 1, .fours = 1}) return TYPE_FOUR_WITH_ONE_PAIR;
  if (shape == Shape{.pairs = 2, .fours = 1}) return TYPE_FOUR_WITH_TWO_PAIR;
  return TYPE_ILLEGAL;
}

HandType typeWithoutThrees(const PropSets& sets, const Shape& shape) {
  if (const HandKind kind = kindOfFour(shape); kind != TYPE_ILLEGAL) {
    return {kind, sets.fourSet.front()};
  }
  if (shape == Shape{.singles = 1}) return {TYPE_SINGLE, sets.singleSet.front()};
  if (shape == Shape{.pairs = 1}) {
    const Rank rank = sets.pairSet.front();
    // Both jokers share one rank, so together they arrive here as a pair.
    return {rank == Rank::joker ? TYPE_SUPER_BOMB : TYPE_PAIR, rank};
  }
  // Comparing with a shape built from its own pair count proves that every other count is zero.
  if (shape == Shape{.pairs = shape.pairs} && shape.pairs >= SHORTEST_PAIR_STRAIGHT) {
    return runOf(TYPE_PAIR_STRAIGHT, sets.pairSet);
  }
  if (shape == Shape{.singles = shape.singles} && shape.singles >= SHORTEST_STRAIGHT) {
    return runOf(TYPE_STRAIGHT, sets.singleSet);
  }
  return ILLEGAL;
}

Ranks threesAndFours(const PropSets& sets) {
  Ranks ranks;
  // Merging with greater keeps the ranks descending, as runOf needs: threes 9, 7 and a four of 8
  // become 9, 8, 7.
  std::ranges::merge(sets.threeSet, sets.fourSet, std::back_inserter(ranks), std::greater());
  return ranks;
}

HandType typeWithThrees(const PropSets& sets, const Shape& shape) {
  if (shape == Shape{.threes = shape.threes}) {
    return runOf(shape.threes == 1 ? TYPE_THREE : TYPE_THREE_STRAIGHT, sets.threeSet);
  }
  // Must come before the kicker count below, which this shape also meets and which would demand
  // that the three and the four be neighbours. The rank is the three's, even if the four is
  // higher.
  if (shape == Shape{.singles = 1, .threes = 1, .fours = 1}) {
    return {TYPE_THREE_WITH_ONE, sets.threeSet.front(), 1, /*airplane=*/true, /*special=*/true};
  }
  // A four in an airplane is a three that brings its own kicker.
  if (shape.threes == shape.singles + 2 * shape.pairs) {
    // With 333 444 5555 and two singles, two threes match two kickers, and the run 5, 4, 3 has
    // repeatCount 3: twelve cards, four for each three.
    return threesWithKickers(TYPE_THREE_WITH_ONE, threesAndFours(sets));
  }
  if (shape == Shape{.pairs = shape.threes, .threes = shape.threes}) {
    return threesWithKickers(TYPE_THREE_WITH_TWO, sets.threeSet);
  }
  return ILLEGAL;
}

}  // namespace

bool is_rank_consective_inc(const Ranks& ranks) {
  const auto gap = [](Rank high, Rank low) { return high - low != 1; };
  // An empty list or a single rank has no neighbours to compare and passes.
  return std::ranges::adjacent_find(ranks, gap) == ranks.end();
}

HandType get_ddz_card_type(const PropSets& sets) {
  const Shape shape = shapeOf(sets);
  return shape.threes > 0 ? typeWithThrees(sets, shape) : typeWithoutThrees(sets, shape);
}

HandType typeOfPlay(WQCards cards) {
  // parseCards groups only neighbouring cards, so equal ranks must be brought together first.
  std::ranges::sort(cards, cardComparatorDes);
  const PropSets sets = parseCards(std::move(cards));
  HandType type = get_ddz_card_type(sets);
  if (type.card_type == TYPE_SINGLE && type.rank == Rank::joker) {
    type.suit = sets.srcCards.front().suit;
  }
  return type;
}

}  // namespace vorla::ddz::CardPredicate
