/*
 * Splits a hand into ranks held once, twice, three or four times, keeping the cards beside them.
 */
#include "app/doudizhu/utils/PropSets.h"

#include <algorithm>

namespace vorla::ddz::CardPredicate {
namespace {

void record(PropSets& sets, Rank rank, std::ptrdiff_t count) {
  switch (count) {
    case 1: sets.singleSet.push_back(rank); break;
    case 2: sets.pairSet.push_back(rank); break;
    case 3: sets.threeSet.push_back(rank); break;
    case 4: sets.fourSet.push_back(rank); break;
    // Longer groups enter no set, though their cards stay in srcCards.
    default: break;
  }
}

}  // namespace

PropSets parseCards(WQCards cards) {
  PropSets sets{.srcCards = std::move(cards)};
  const auto end = sets.srcCards.end();
  for (auto first = sets.srcCards.begin(); first != end;) {
    const Rank rank = first->rank;
    // Each group ends at the first different rank, so sorted 9 9 7 records a pair of 9 and a
    // single 7, in input order.
    const auto next = std::find_if(first, end, [rank](WQCard card) { return card.rank != rank; });
    record(sets, rank, next - first);
    first = next;
  }
  return sets;
}

}  // namespace vorla::ddz::CardPredicate
