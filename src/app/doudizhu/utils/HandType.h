#pragma once

#include <optional>

#include "app/doudizhu/utils/PropSets.h"

namespace vorla::ddz {

enum class HandKind {
  TYPE_ILLEGAL,
  TYPE_SINGLE,
  TYPE_PAIR,
  TYPE_THREE,
  TYPE_THREE_WITH_ONE,  ///< Also an airplane with one card for each three.
  TYPE_THREE_WITH_TWO,  ///< Also an airplane with one pair for each three.
  TYPE_STRAIGHT,
  TYPE_PAIR_STRAIGHT,
  TYPE_THREE_STRAIGHT,
  TYPE_BOMB,
  TYPE_SUPER_BOMB,  ///< The two jokers.
  TYPE_FOUR_WITH_TWO_SINGLE,
  TYPE_FOUR_WITH_ONE_PAIR,
  TYPE_FOUR_WITH_TWO_PAIR,
};

/// The combination that some cards form.
struct HandType {
  HandKind card_type = HandKind::TYPE_ILLEGAL;
  /// Of the single, pair, three or four; the top of a run. Means nothing when illegal.
  Rank rank = Rank::three;
  /// How many ranks a run covers; 1 for everything else.
  int repeatCount = 1;
  /// A three with kickers that holds more than one three's worth of cards.
  bool airplane = false;
  /// The house rule that lets a three, a four and a single pass as a three with one.
  bool special = false;
  /// Tells the two jokers apart when one is played alone.
  std::optional<Suit> suit;

  bool legal() const { return card_type != HandKind::TYPE_ILLEGAL; }
  bool isBomb() const {
    return card_type == HandKind::TYPE_BOMB || card_type == HandKind::TYPE_SUPER_BOMB;
  }

  bool operator==(const HandType&) const = default;
};

namespace CardPredicate {

/// Whether each rank is one above the next.
bool is_rank_consective_inc(const Ranks& ranks);

/// The sets must come from cards sorted highest first.
HandType get_ddz_card_type(const PropSets& sets);

/// The type of a play whose cards come in any order, with the suit of a lone joker.
HandType typeOfPlay(WQCards cards);

}  // namespace CardPredicate
}  // namespace vorla::ddz
