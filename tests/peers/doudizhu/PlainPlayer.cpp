/*
 * Lets the app's own card rules decide for the table: cards are converted to the WQ form, given to
 * the hint and beat functions, and converted back. The table uses it to move for a seat, to judge
 * the client's plays and to label a play for the reply.
 */
#include "peers/doudizhu/PlainPlayer.h"

#include <algorithm>

#include "app/doudizhu/utils/BeatTest.h"
#include "app/doudizhu/utils/Hints.h"

namespace vorla::test::PlainPlayer {
namespace {

using namespace ddz;
using namespace ddz::CardPredicate;

HandType handTypeOf(const Cards& play) {
  return typeOfPlay(convertTolvekToWQ(play));
}

}  // namespace

Cards choose(const Cards& hand, const Cards& toBeat) {
  if (toBeat.empty()) return convertWQToTolvek(get_cards_anyone(convertTolvekToWQ(hand)));
  const auto hints = get_cards_larger(handTypeOf(toBeat), convertTolvekToWQ(hand));
  // Without a hint the result is empty, which the table takes as a pass.
  return hints.empty() ? Cards() : convertWQToTolvek(hints.front());
}

bool isAllowed(const Cards& play, const Cards& hand, const Cards& toBeat) {
  // A pass needs something to beat; whoever leads must play.
  if (play.empty()) return !toBeat.empty();
  const auto isHeld = [&](CardCode card) { return std::ranges::count(hand, card) == 1; };
  if (!std::ranges::all_of(play, isHeld) || !handTypeOf(play).legal()) return false;
  return toBeat.empty() || checkCurrentDispatch(handTypeOf(toBeat), handTypeOf(play));
}

CardType typeOf(const Cards& play) {
  using enum HandKind;
  using enum CardType;
  const HandType type = handTypeOf(play);
  switch (type.card_type) {
    case TYPE_SINGLE: return Single;
    case TYPE_PAIR: return Pair;
    case TYPE_THREE: return ThreeOfKind;
    // The rules give one type to single and chained triples with attachments, so the airplane flag
    // has to tell them apart.
    case TYPE_THREE_WITH_ONE: return type.airplane ? StraightThreePlusSingle : ThreeOfKindPlusOne;
    case TYPE_THREE_WITH_TWO: return type.airplane ? StraightThreePlusPair : ThreeOfKindPlusPair;
    case TYPE_STRAIGHT: return Straight;
    case TYPE_PAIR_STRAIGHT: return StraightDouble;
    case TYPE_THREE_STRAIGHT: return StraightThree;
    case TYPE_BOMB: return Bomb;
    case TYPE_SUPER_BOMB: return DoubleKing;
    case TYPE_FOUR_WITH_TWO_SINGLE:
    case TYPE_FOUR_WITH_ONE_PAIR: return FourPlusOne;
    case TYPE_FOUR_WITH_TWO_PAIR: return FourPlusTwo;
    case TYPE_ILLEGAL: break;
  }
  return Unknown;
}

}  // namespace vorla::test::PlainPlayer
