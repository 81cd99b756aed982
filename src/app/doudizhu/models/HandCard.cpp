/*
 * Converts between plain cards and a hand whose cards carry flags, keeping the order both ways;
 * new cards start with every flag off.
 */
#include "app/doudizhu/models/HandCard.h"

namespace vorla::ddz {

HandCards toHandCards(const Cards& cards) {
  HandCards hand;
  for (const CardCode card : cards) {
    hand.push_back({card});
  }
  return hand;
}

Cards unplayedCards(const HandCards& hand) {
  Cards cards;
  for (const HandCard& held : hand) {
    if (!held.sended) cards.push_back(held.card);
  }
  return cards;
}

}  // namespace vorla::ddz
