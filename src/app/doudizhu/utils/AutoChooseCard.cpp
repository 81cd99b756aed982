#include "app/doudizhu/utils/AutoChooseCard.h"

#include <algorithm>
#include <map>

namespace vorla::ddz::AutoChooseCard {
namespace {

constexpr int SINGLE = 1;
constexpr int PAIR = 2;
constexpr int THREE = 3;
constexpr int FOUR = 4;
constexpr int SHORTEST_STRAIGHT = 5;
constexpr int SHORTEST_PAIR_STRAIGHT = 3;
constexpr int UP = 1;
constexpr int DOWN = -1;
constexpr int UNLIMITED = CardCode::DECK_SIZE;

IntCards highestFirst(const Cards& codes) {
  IntCards cards = convertCardsToInt(codes);
  std::ranges::sort(cards, cardComparatorDes);
  return cards;
}

int countOf(const IntCards& cards) {
  return static_cast<int>(cards.size());
}

void append(IntCards& cards, const IntCards& more) {
  cards.insert(cards.end(), more.begin(), more.end());
}

CardValue topOf(const IntCards& cards) {
  return std::ranges::max(cards, {}, &IntCard::val).val;
}

/// Twos and jokers are in no run.
bool inRuns(CardValue value) {
  return value < CardValue::er;
}

/// Whether two cards, the higher first, could be part of one straight.
bool startStraight(const IntCards& lifted) {
  return countOf(lifted) == 2 && lifted[0].val - lifted[1].val == 1 && inRuns(lifted[0].val);
}

/// What a run takes of each value, and the largest group that it may break for that.
struct Step {
  int width;
  int largestGroup = FOUR;
};

/// Cards by value, each group with the highest colour first.
class Groups {
public:
  explicit Groups(const Cards& codes) {
    for (const IntCard card : highestFirst(codes)) {
      _groups[card.val].push_back(card);
    }
  }

  int held(CardValue value) const {
    const auto group = _groups.find(value);
    return group == _groups.end() ? 0 : countOf(group->second);
  }

  /// The lowest-coloured cards of a value that is held at least `count` times.
  IntCards last(CardValue value, int count) const {
    const IntCards& group = _groups.at(value);
    return {group.end() - count, group.end()};
  }

  /// The lowest-coloured other card of a value that is held at least twice.
  IntCard partnerOf(IntCard card) const {
    const IntCards lowest = last(card.val, PAIR);
    return lowest.back() == card ? lowest.front() : lowest.back();
  }

  /// The values held exactly `count` times, lowest first.
  std::vector<CardValue> valuesHeld(int count) const {
    std::vector<CardValue> values;
    for (const auto& [value, group] : _groups) {
      if (countOf(group) == count) values.push_back(value);
    }
    return values;
  }

  /// Up to `count` of the lowest groups of exactly `width` cards.
  IntCards kickers(int width, int count) const {
    IntCards cards;
    for (const CardValue value : valuesHeld(width)) {
      if (countOf(cards) < width * count) append(cards, last(value, width));
    }
    return cards;
  }

  /// Adds the values beyond `from` to a run until one is missing or it has `size` cards.
  void walk(IntCards& run, CardValue from, int direction, Step step, int size = UNLIMITED) const {
    for (CardValue value = from + direction; countOf(run) < size; value = value + direction) {
      if (!inRuns(value) || held(value) < step.width || held(value) > step.largestGroup) return;
      append(run, last(value, step.width));
    }
  }

private:
  std::map<CardValue, IntCards> _groups;
};

IntCards leadFromPair(const Groups& hand, CardValue value) {
  if (hand.held(value) == FOUR) return hand.last(value, FOUR);
  if (hand.held(value) != THREE || !inRuns(value)) return {};
  IntCards run = hand.last(value, THREE);
  for (const int direction : {UP, DOWN}) {
    hand.walk(run, value, direction, {.width = THREE, .largestGroup = THREE});
  }
  return countOf(run) > THREE ? run : IntCards();
}

IntCards leadStraight(const Groups& hand, IntCards run) {
  hand.walk(run, run.front().val, UP, {SINGLE}, SHORTEST_STRAIGHT);
  return countOf(run) == SHORTEST_STRAIGHT ? run : IntCards();
}

/// From three cards, highest first, when they are a pair and its neighbour.
IntCards leadPairStraight(const Groups& hand, IntCards run) {
  const CardValue high = run.front().val;
  const CardValue low = run.back().val;
  const bool pairIsHigh = run[1].val == high;
  const IntCard single = pairIsHigh ? run.back() : run.front();
  if (high - low != 1 || !inRuns(high) || hand.held(single.val) < PAIR) return {};

  const int pairSide = pairIsHigh ? UP : DOWN;
  const Step step{.width = PAIR, .largestGroup = THREE};
  run.push_back(hand.partnerOf(single));
  hand.walk(run, run[1].val, pairSide, step);
  hand.walk(run, single.val, -pairSide, step);
  return countOf(run) >= SHORTEST_PAIR_STRAIGHT * PAIR ? run : IntCards();
}

/// Completes a lift against the play that stands.
class Follower {
public:
  explicit Follower(const Lift& lift)
      : _hand(lift.myCards),
        _standing(convertCardsToInt(lift.currentCards)),
        _standingThrees(Groups(lift.currentCards).valuesHeld(THREE)),
        _type(lift.currentCardType) {}

  IntCards fromOne(IntCard card) const {
    const int held = _hand.held(card.val);
    if (held == FOUR) return bomb(card.val);
    if (card.color == CardColor::wang) return convertCardsToInt({RED_JOKER, BLACK_JOKER});
    if (held < PAIR) return {};
    switch (_type) {
      case CardType::Pair: return ifHigher({card, _hand.partnerOf(card)});
      case CardType::StraightDouble: return pairStraight(card);
      case CardType::ThreeOfKind:
      case CardType::StraightThree: return threes(card.val);
      case CardType::ThreeOfKindPlusOne: return threeWithKicker(card.val, SINGLE);
      case CardType::ThreeOfKindPlusPair: return threeWithKicker(card.val, PAIR);
      case CardType::StraightThreePlusSingle: return withKickers(threes(card.val), SINGLE);
      case CardType::StraightThreePlusPair: return withKickers(threes(card.val), PAIR);
      default: return {};
    }
  }

  /// Upward only, then downward only, then both ways.
  IntCards fromTwo(const IntCards& lifted) const {
    if (_type != CardType::Straight || !startStraight(lifted)) return {};
    const int size = countOf(_standing);
    for (const auto& [upTo, downTo] : {std::pair{size, 0}, {0, size}, {size, size}}) {
      IntCards run = lifted;
      _hand.walk(run, lifted.front().val, UP, {SINGLE}, upTo);
      _hand.walk(run, lifted.back().val, DOWN, {SINGLE}, downTo);
      if (countOf(run) == size && isHigher(run)) return run;
    }
    return {};
  }

private:
  bool isHigher(const IntCards& cards) const {
    return !_standing.empty() && topOf(cards) > topOf(_standing);
  }

  IntCards ifHigher(const IntCards& cards) const { return isHigher(cards) ? cards : IntCards(); }

  IntCards bomb(CardValue value) const {
    const IntCards four = _hand.last(value, FOUR);
    return _type == CardType::Bomb ? ifHigher(four) : four;
  }

  /// Grows one group into a run of `size` cards, upward first.
  bool grow(IntCards& run, int size) const {
    const CardValue start = run.front().val;
    const Step step{countOf(run)};
    if (inRuns(start)) {
      _hand.walk(run, start, UP, step, size);
      _hand.walk(run, start, DOWN, step, size);
    }
    return countOf(run) == size;
  }

  IntCards pairStraight(IntCard card) const {
    IntCards run{card, _hand.partnerOf(card)};
    return grow(run, countOf(_standing)) ? ifHigher(run) : IntCards();
  }

  /// As many threes in a row as the standing play has, and higher.
  IntCards threes(CardValue value) const {
    if (_hand.held(value) != THREE) return {};
    IntCards run = _hand.last(value, THREE);
    const int size = THREE * static_cast<int>(_standingThrees.size());
    return grow(run, size) && topOf(run) > _standingThrees.back() ? run : IntCards();
  }

  /// An airplane is offered even when it is short of kickers: the player adds the rest.
  IntCards withKickers(IntCards run, int width) const {
    append(run, _hand.kickers(width, countOf(run) / THREE));
    return run;
  }

  IntCards threeWithKicker(CardValue value, int width) const {
    const IntCards play = withKickers(threes(value), width);
    return countOf(play) == THREE + width ? play : IntCards();
  }

  Groups _hand;
  IntCards _standing;
  std::vector<CardValue> _standingThrees;
  CardType _type;
};

}  // namespace

IntCards getCardsFromTopCards(const Lift& lift) {
  const Groups hand(lift.myCards);
  const IntCards lifted = highestFirst(lift.topCards);
  if (countOf(lifted) == PAIR && lifted[0].val == lifted[1].val) {
    return leadFromPair(hand, lifted[0].val);
  }
  if (startStraight(lifted)) return leadStraight(hand, lifted);
  if (countOf(lifted) == PAIR + SINGLE) return leadPairStraight(hand, lifted);
  return {};
}

IntCards getCardsFromCurrentCards(const Lift& lift) {
  const Follower follower(lift);
  const IntCards lifted = highestFirst(lift.topCards);
  return countOf(lifted) == 1 ? follower.fromOne(lifted.front()) : follower.fromTwo(lifted);
}

}  // namespace vorla::ddz::AutoChooseCard
