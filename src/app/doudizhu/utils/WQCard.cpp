/*
 * Converts cards between their CardCode and the suit-and-rank pair that the rules compare, and
 * puts them in order. Sorting a hand moves the codes themselves and converts them only for each
 * comparison.
 */
#include "app/doudizhu/utils/WQCard.h"

#include <algorithm>

namespace vorla::ddz {
namespace {

CardCode toCode(WQCard card) {
  if (card.rank == Rank::joker) return card.suit == Suit::red ? RED_JOKER : BLACK_JOKER;
  return CardCode::suited(static_cast<int>(card.suit) + 1, static_cast<int>(card.rank));
}

}  // namespace

namespace CardPredicate {

WQCard toWQCard(CardCode code) {
  // A joker code that is not RED_JOKER becomes the black one.
  if (code.isJoker()) return {code == RED_JOKER ? Suit::red : Suit::black, Rank::joker};
  // Suit digits start at 1 and the enum at 0, so digit 1 is a diamond; toCode adds the one back.
  return {static_cast<Suit>(code.suitDigit() - 1), static_cast<Rank>(code.face())};
}

WQCards convertTolvekToWQ(const Cards& codes) {
  WQCards cards(codes.size());
  std::ranges::transform(codes, cards.begin(), toWQCard);
  return cards;
}

Cards convertWQToTolvek(const WQCards& cards) {
  Cards codes;
  std::ranges::transform(cards, std::back_inserter(codes), toCode);
  return codes;
}

bool cardComparator(WQCard left, WQCard right) {
  return left.rank != right.rank ? left.rank < right.rank : left.suit < right.suit;
}

bool cardComparatorDes(WQCard left, WQCard right) {
  return cardComparator(right, left);
}

}  // namespace CardPredicate

Cards sortedHighestFirst(Cards cards) {
  std::ranges::sort(cards, CardPredicate::cardComparatorDes, CardPredicate::toWQCard);
  return cards;
}

}  // namespace vorla::ddz
