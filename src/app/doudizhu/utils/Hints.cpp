#include "app/doudizhu/utils/Hints.h"

#include <algorithm>
#include <ranges>

namespace vorla::ddz::CardPredicate {
namespace {

using enum HandKind;
using Candidates = std::vector<WQCards>;

constexpr std::size_t SINGLE = 1;
constexpr std::size_t PAIR = 2;
constexpr std::size_t THREE = 3;
constexpr std::size_t FOUR = 4;

/// A hand sorted lowest first, with its rank groups.
struct Hand : PropSets {
  explicit Hand(WQCards cards) : PropSets(parseCards(lowestFirst(std::move(cards)))) {}

  static WQCards lowestFirst(WQCards cards) {
    std::ranges::sort(cards, cardComparator);
    return cards;
  }

  /// The lowest-suited cards of a rank, at most `count` of them.
  auto cardsOf(Rank rank, std::size_t count = FOUR) const {
    return std::ranges::equal_range(srcCards, rank, {}, &WQCard::rank) | std::views::take(count);
  }

  void append(WQCards& play, Rank rank, std::size_t count = FOUR) const {
    std::ranges::copy(cardsOf(rank, count), std::back_inserter(play));
  }

  WQCards group(Rank rank, std::size_t count = FOUR) const {
    WQCards play;
    append(play, rank, count);
    return play;
  }

  /// The ranks held at least `fewest` and at most `most` times, lowest first.
  Ranks ranksHeld(std::size_t fewest, std::size_t most = FOUR) const {
    Ranks ranks;
    for (Rank rank = Rank::three; rank <= Rank::joker; rank = rank + 1) {
      const std::size_t count = cardsOf(rank).size();
      if (count >= fewest && count <= most) ranks.push_back(rank);
    }
    return ranks;
  }

  bool hasRocket() const { return !pairSet.empty() && pairSet.back() == Rank::joker; }
};

/// Collects the plays of one hand that beat one play.
class FollowSearch {
public:
  FollowSearch(const HandType& last, WQCards hand)
      : _last(last), _length(static_cast<std::size_t>(last.repeatCount)), _hand(std::move(hand)) {}

  Candidates run() && {
    findSameType();
    if (!_last.isBomb()) addCheapestBomb();
    return std::move(_found);
  }

private:
  void findSameType() {
    switch (_last.card_type) {
      case TYPE_SINGLE: return find_single_card();
      case TYPE_PAIR: return find_pair_card();
      case TYPE_THREE:
      case TYPE_THREE_STRAIGHT: return addRuns(_hand.threeSet, THREE);
      case TYPE_THREE_WITH_ONE: return find_three_with_one_card();
      case TYPE_THREE_WITH_TWO: return find_three_with_two_card();
      case TYPE_STRAIGHT: return find_straight(_hand.singleSet, SINGLE);
      case TYPE_PAIR_STRAIGHT: return find_straight(_hand.pairSet, PAIR);
      case TYPE_FOUR_WITH_TWO_SINGLE: return addFoursWith(_hand.singleSet, 2);
      case TYPE_FOUR_WITH_ONE_PAIR: return addFoursWith(_hand.pairSet, 1);
      case TYPE_FOUR_WITH_TWO_PAIR: return addFoursWith(_hand.pairSet, 2);
      case TYPE_BOMB: return find_bomb_card();
      case TYPE_SUPER_BOMB:
      case TYPE_ILLEGAL: return;
    }
  }

  /// Every higher run among `ranks` that is as long as the last play's, with `width` cards of each
  /// rank, highest first. A single, a pair or a three is a run of one.
  Candidates runs(const Ranks& ranks, std::size_t width) const {
    Candidates found;
    for (std::size_t end = _length; end <= ranks.size(); ++end) {
      const Rank top = ranks[end - 1];
      const Rank bottom = ranks[end - _length];
      const bool tooHigh = _length > 1 && top >= Rank::two;
      if (top <= _last.rank || tooHigh || top - bottom != _last.repeatCount - 1) continue;
      WQCards& play = found.emplace_back();
      for (Rank rank = top; rank >= bottom; rank = rank - 1) {
        _hand.append(play, rank, width);
      }
    }
    return found;
  }

  void addRuns(const Ranks& ranks, std::size_t width) {
    std::ranges::move(runs(ranks, width), std::back_inserter(_found));
  }

  void find_single_card() {
    addRuns(_hand.singleSet, SINGLE);
    const WQCard redJoker{Suit::red, Rank::joker};
    if (_last.suit == Suit::black && std::ranges::count(_hand.srcCards, redJoker) > 0) {
      _found.push_back({redJoker});
    }
    addRuns(_hand.ranksHeld(PAIR), SINGLE);
  }

  void find_pair_card() {
    addRuns(_hand.pairSet, PAIR);
    addRuns(_hand.threeSet, PAIR);
  }

  /// Larger groups are broken only when there is no run without them.
  void find_straight(const Ranks& wholeGroups, std::size_t width) {
    addRuns(wholeGroups, width);
    if (_found.empty()) addRuns(_hand.ranksHeld(width), width);
  }

  void find_bomb_card() {
    addRuns(_hand.fourSet, FOUR);
    if (_hand.hasRocket()) _found.push_back(_hand.group(Rank::joker));
  }

  void find_three_with_one_card() {
    const std::size_t size = _length * (THREE + SINGLE);
    for (WQCards& play : runs(_hand.threeSet, THREE)) {
      addKickers(play, size, _hand.singleSet);
      addKickers(play, size, _hand.pairSet);
      addKickers(play, size, _hand.threeSet);
      if (play.size() == size) _found.push_back(std::move(play));
    }
  }

  void find_three_with_two_card() {
    const std::size_t size = _length * (THREE + PAIR);
    for (WQCards& play : runs(_hand.threeSet, THREE)) {
      addKickers(play, size, _hand.pairSet);
      addKickers(play, size, _hand.threeSet);
      if (play.size() == size) _found.push_back(std::move(play));
    }
  }

  /// Fills a play up to `size` from the ranks that it does not use yet. A rank gives at most two
  /// cards: a third would count as one more three and spoil the airplane.
  void addKickers(WQCards& play, std::size_t size, const Ranks& ranks) const {
    for (const Rank rank : ranks) {
      if (std::ranges::count(play, rank, &WQCard::rank) > 0) continue;
      _hand.append(play, rank, std::min(PAIR, size - play.size()));
    }
  }

  void addFoursWith(const Ranks& kickers, std::size_t count) {
    if (kickers.size() < count) return;
    for (WQCards& play : runs(_hand.fourSet, FOUR)) {
      for (const Rank rank : kickers | std::views::take(count)) {
        _hand.append(play, rank);
      }
      _found.push_back(std::move(play));
    }
  }

  void addCheapestBomb() {
    if (!_hand.fourSet.empty()) {
      _found.push_back(_hand.group(_hand.fourSet.front()));
    } else if (_hand.hasRocket()) {
      _found.push_back(_hand.group(Rank::joker));
    }
  }

  HandType _last;
  std::size_t _length;
  Hand _hand;
  Candidates _found;
};

/// A hand that is one play is still not suggested whole when that would waste a bomb in it.
bool goesOutAtOnce(const Hand& hand) {
  const HandType type = typeOfPlay(hand.srcCards);
  switch (type.card_type) {
    case TYPE_ILLEGAL:
    case TYPE_FOUR_WITH_TWO_SINGLE:
    case TYPE_FOUR_WITH_ONE_PAIR:
    case TYPE_FOUR_WITH_TWO_PAIR: return false;
    case TYPE_THREE_WITH_TWO: return !hand.hasRocket();
    default: return !type.special;
  }
}

WQCards lowestGroup(const Hand& hand) {
  const Ranks unbombed = hand.ranksHeld(SINGLE, THREE);
  WQCards play = hand.group(unbombed.empty() ? hand.srcCards.front().rank : unbombed.front());
  const Ranks kickers = hand.ranksHeld(SINGLE, PAIR);
  if (play.size() == THREE && !kickers.empty() && kickers.front() < Rank::two) {
    hand.append(play, kickers.front());
  }
  return play;
}

}  // namespace

std::vector<WQCards> get_cards_larger(const HandType& last, WQCards hand) {
  return FollowSearch(last, std::move(hand)).run();
}

WQCards get_cards_anyone(WQCards hand) {
  if (hand.empty()) return {};
  const Hand grouped(hand);
  return goesOutAtOnce(grouped) ? hand : lowestGroup(grouped);
}

}  // namespace vorla::ddz::CardPredicate
