/*
 * Decides whether one play may follow another by comparing the types that typeOfPlay derives from
 * the cards.
 */
#include "app/doudizhu/utils/BeatTest.h"

namespace vorla::ddz::CardPredicate {

bool checkCurrentDispatch(const std::optional<HandType>& last, const HandType& current) {
  if (!last || current.card_type == HandKind::TYPE_SUPER_BOMB) return true;
  if (current.isBomb() && !last->isBomb()) return true;
  // A plain play against a bomb also fails here, because the types differ.
  if (current.card_type != last->card_type || current.repeatCount != last->repeatCount) {
    return false;
  }
  // Two empty suits compare equal, so an equal rank wins only between lone jokers.
  return current.rank != last->rank ? current.rank > last->rank : current.suit > last->suit;
}

bool compare_with_last_cards(const WQCards& last, const WQCards& lifted) {
  const HandType current = typeOfPlay(lifted);
  return current.legal() && !last.empty() && checkCurrentDispatch(typeOfPlay(last), current);
}

}  // namespace vorla::ddz::CardPredicate
