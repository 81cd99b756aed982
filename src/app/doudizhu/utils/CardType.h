#pragma once

namespace vorla::ddz {

/// The server's numbering of plays.
enum class CardType {
  Unknown = -1,
  Single = 1,
  Pair = 2,
  ThreeOfKind = 3,
  ThreeOfKindPlusOne = 4,
  ThreeOfKindPlusPair = 5,
  Straight = 6,
  StraightDouble = 7,
  StraightThree = 8,
  StraightThreePlusSingle = 9,
  StraightThreePlusPair = 10,
  FourPlusOne = 11,  ///< A four with two cards.
  FourPlusTwo = 12,  ///< A four with two pairs.
  SoftBomb = 87,
  Bomb = 88,
  LazarilloBomb = 89,
  DoubleKing = 99,
};

}  // namespace vorla::ddz
