/*
 * Chooses a computer's play, and the human's when the time runs out. The hand is kept both as a
 * list sorted lowest first and as groups by rank, and the two must change together. Choosing
 * removes nothing: the cards leave the hand when SConnector hands the play to `setCurrentCards`.
 * Apart from runs, plays are put together from whole groups.
 */
#include "app/doudizhu/single/SPlayer.h"

#include <algorithm>

#include "app/doudizhu/single/PlayType.h"
#include "engine/core/Random.h"

namespace vorla::ddz {
namespace {

/// How often a computer that has no plain answer throws a bomb.
constexpr int BOMB_PERCENT = 20;

// The group must not be empty.
SortValue valueOf(const Cards& group) {
  return converCardToNumber(group.front());
}

/// The lowest of `own` that outranks the one group of `last`.
Cards firstAbove(const Groups& own, const Groups& last) {
  const auto found = std::ranges::upper_bound(own, valueOf(last.front()), {}, valueOf);
  return found == own.end() ? Cards() : *found;
}

/// The play with the `count` lowest kickers; nothing when either is missing.
Cards withKickers(Cards play, const Groups& kickers, std::size_t count) {
  if (play.empty() || kickers.size() < count) return {};
  for (std::size_t i = 0; i < count; ++i) {
    play.insert(play.end(), kickers[i].begin(), kickers[i].end());
  }
  return play;
}

}  // namespace

void SPlayer::setCards(const Cards& cards) {
  _cards = sortedLowestFirst(cards);
  _groups = divideCards(_cards);
}

void SPlayer::setCurrentCards(const Cards& play) {
  // Erasing keeps the order, so the list stays sorted for the search in `runAbove`.
  std::erase_if(_cards, [&](CardCode card) { return std::ranges::count(play, card) > 0; });
  _groups = divideCards(_cards);
}

Cards SPlayer::sendCards(const Cards& last) const {
  if (last.empty()) return lead();
  const CardType type = getCardsType(last);
  const Cards answer = follow(last, type);
  // Against a bomb `follow` has already looked for a higher four, and `cheapestBomb` might offer a
  // lower one, so the chance below is not taken.
  if (!answer.empty() || type == CardType::Bomb || type == CardType::DoubleKing) return answer;
  return G_Random->between(1, 100) <= BOMB_PERCENT ? cheapestBomb() : Cards();
}

Cards SPlayer::lead() const {
  // The lowest single goes first, then the lowest pair, and so on; jokers are led only when
  // nothing else is left.
  for (const Groups* groups : {&_groups.one, &_groups.two, &_groups.three, &_groups.four}) {
    if (!groups->empty()) return groups->front();
  }
  return _groups.king;
}

Cards SPlayer::follow(const Cards& last, CardType type) const {
  using enum CardType;
  const auto& [king, one, two, three, four] = _groups;
  const CardGroups other = divideCards(last);
  const std::size_t threes = other.three.size();
  // Wants at least as many own triples as the run to beat has, which plain StraightThree below
  // does not ask for.
  const auto airplane = [&] { return three.size() < threes ? Cards() : runAbove(other.three); };
  switch (type) {
    // `last` is passed as the group itself, because a joker would be missing from `other.one`.
    case Single: return firstAbove(one, {last});
    case Pair: return firstAbove(two, other.two);
    case ThreeOfKind: return firstAbove(three, other.three);
    case ThreeOfKindPlusOne: return withKickers(firstAbove(three, other.three), one, 1);
    case ThreeOfKindPlusPair: return withKickers(firstAbove(three, other.three), two, 1);
    case Straight: return runAbove(other.one);
    case StraightDouble: return runAbove(other.two);
    case StraightThree: return runAbove(other.three);
    // The run uses only ranks held at least three times, so kickers from `one` or `two` cannot be
    // the same cards.
    case StraightThreePlusSingle: return withKickers(airplane(), one, threes);
    case StraightThreePlusPair: return withKickers(airplane(), two, threes);
    case Bomb: return firstAbove(four, other.four);
    case FourPlusOne:
      // Two singles are preferred to a pair; `getCardsType` gives both the same type.
      return one.size() >= 2 ? withKickers(firstAbove(four, other.four), one, 2)
                             : withKickers(firstAbove(four, other.four), two, 1);
    case FourPlusTwo: return withKickers(firstAbove(four, other.four), two, 2);
    default: return {};
  }
}

Cards SPlayer::cheapestBomb() const {
  if (!_groups.four.empty()) return _groups.four.front();
  return _groups.king.size() == 2 ? _groups.king : Cards();
}

/// The lowest run of the same shape that starts higher. It may break larger groups.
Cards SPlayer::runAbove(const Groups& run) const {
  const auto width = std::ssize(run.front());
  const std::size_t size = run.size() * run.front().size();
  Cards play;
  // Against 34567 the search starts at 4 and wants five cards. With 4, 5, 6, 8, 9, 10, J, Q in
  // hand, the missing 7 clears the first three, and 8 to Q is returned. Stopping at the ace keeps
  // twos and jokers out of runs.
  for (SortValue value = valueOf(run.front()) + 1; value <= SortValue::ace; value = value + 1) {
    const auto held = std::ranges::equal_range(_cards, value, {}, converCardToNumber);
    if (std::ssize(held) < width) {
      play.clear();
      continue;
    }
    play.insert(play.end(), held.begin(), held.begin() + width);
    if (play.size() == size) return play;
  }
  return {};
}

}  // namespace vorla::ddz
