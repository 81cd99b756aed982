#pragma once

#include <vector>

#include "app/doudizhu/utils/CardCode.h"

namespace vorla::ddz {

struct HandCard {
  CardCode card;
  bool selected = false;  ///< marked
  bool top = false;       ///< lifted, ready to be played
  bool sended = false;    ///< played; it keeps its place in the list

  bool operator==(const HandCard&) const = default;
};

using HandCards = std::vector<HandCard>;

HandCards toHandCards(const Cards& cards);
Cards unplayedCards(const HandCards& hand);

}  // namespace vorla::ddz
