/*
 * Ranks cards by number, sorts them and splits a hand into groups of equal rank, which the play
 * rules and the computers' choices work on. The grouping relies on the ascending sort, which also
 * puts the jokers last.
 */
#include "app/doudizhu/single/CardGroups.h"

#include <algorithm>
#include <array>

namespace vorla::ddz {

SortValue converCardToNumber(CardCode card) {
  if (!card.isJoker()) return static_cast<SortValue>(card.face());
  return card == RED_JOKER ? SortValue::redJoker : SortValue::blackJoker;
}

Cards sortedLowestFirst(Cards cards) {
  std::ranges::stable_sort(cards, {}, converCardToNumber);
  return cards;
}

CardGroups divideCards(const Cards& cards) {
  CardGroups groups;
  const std::array bySize{&groups.one, &groups.two, &groups.three, &groups.four};
  const Cards sorted = sortedLowestFirst(cards);
  auto first = sorted.begin();
  while (first != sorted.end() && !first->isJoker()) {
    const auto next = std::ranges::upper_bound(first, sorted.end(), converCardToNumber(*first), {},
                                               converCardToNumber);
    const auto size = static_cast<std::size_t>(next - first);
    // A group of n cards goes to slot n - 1: 3, 3, 5 gives {3, 3} in `two` and {5} in `one`.
    if (size <= bySize.size()) bySize[size - 1]->emplace_back(first, next);
    first = next;
  }
  groups.king.assign(first, sorted.end());
  return groups;
}

bool isStraight(const Groups& groups) {
  // An empty list or a single group has no gap and passes, so a minimum length is for the caller
  // to check.
  const auto gap = [](const Cards& low, const Cards& high) {
    return converCardToNumber(high.front()) - converCardToNumber(low.front()) != 1;
  };
  return std::ranges::adjacent_find(groups, gap) == groups.end();
}

}  // namespace vorla::ddz
