#pragma once

#include <vector>

#include "app/doudizhu/utils/WQCard.h"

namespace vorla::ddz {

using Ranks = std::vector<Rank>;

/// The ranks of a card list by how often each is held, every set in the order of the list.
struct PropSets {
  WQCards srcCards;
  Ranks singleSet;
  Ranks pairSet;
  Ranks threeSet;
  Ranks fourSet;

  std::size_t cardCount() const { return srcCards.size(); }
};

namespace CardPredicate {

/// Equal ranks must stand together, as they do in any sorted list.
PropSets parseCards(WQCards cards);

}  // namespace CardPredicate
}  // namespace vorla::ddz
