/*
 * Translates cards between their two-character codes and the colour and value pairs used for lift
 * completion, and orders those pairs.
 */
#include "app/doudizhu/utils/IntCard.h"

#include <algorithm>

namespace vorla::ddz::AutoChooseCard {
namespace {

IntCard toIntCard(CardCode code) {
  if (code == BLACK_JOKER) return {CardColor::wang, CardValue::xiaowang};
  if (code == RED_JOKER) return {CardColor::wang, CardValue::dawang};
  // The numbers line up directly: suit digits 1 to 4 match the colours, and face 15 is er.
  return {static_cast<CardColor>(code.suitDigit()), static_cast<CardValue>(code.face())};
}

CardCode toCode(IntCard card) {
  // Jokers must be caught before the call to suited, which throws for their colour and values.
  if (card.val == CardValue::xiaowang) return BLACK_JOKER;
  if (card.val == CardValue::dawang) return RED_JOKER;
  return CardCode::suited(static_cast<int>(card.color), static_cast<int>(card.val));
}

}  // namespace

IntCards convertCardsToInt(const Cards& codes) {
  IntCards cards(codes.size());
  std::ranges::transform(codes, cards.begin(), toIntCard);
  return cards;
}

Cards convertIntToCards(const IntCards& cards) {
  Cards codes;
  std::ranges::transform(cards, std::back_inserter(codes), toCode);
  return codes;
}

bool cardComparatorDes(IntCard left, IntCard right) {
  // Colour breaks ties, so spades come first within a value.
  return left.val != right.val ? left.val > right.val : left.color > right.color;
}

}  // namespace vorla::ddz::AutoChooseCard
