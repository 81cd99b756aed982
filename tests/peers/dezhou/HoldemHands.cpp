/*
 * Ranks Hold'em hands, splits stakes into pots and shuffles decks. BestHoldemHand passes each
 * choice of five cards to RankFive, which reduces it to a type and tie-breaking ranks that
 * HoldemHand's comparison can order. SplitIntoPots works on stakes alone and knows nothing of
 * cards. Nothing is kept between calls; the shuffle's state lives in the caller's seed.
 */
#include "peers/dezhou/HoldemHands.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/Fault.h"

namespace vorla::test {
namespace {

// A character's position gives its rank: "2" at index 1 is 2, "a" at index 9 is 10 and "d" at
// index 12 is 13. The ace at index 0 is the exception, raised to 14.
constexpr std::string_view RANKS = "123456789abcd";
constexpr int ACE = 14;

HoldemHand RankFive(const std::array<std::string, 5>& cards) {
  std::array<int, 5> ranks{};
  std::ranges::transform(cards, ranks.begin(), RankOfCard);
  std::ranges::sort(ranks, std::greater());
  const bool flush =
      std::ranges::all_of(cards, [&](const std::string& card) { return card[0] == cards[0][0]; });
  const bool distinct = std::ranges::adjacent_find(ranks) == ranks.end();
  // The ace sorts high, so this straight spans 14 - 2 = 12 and needs a test of its own.
  const bool wheel = distinct && ranks == std::array{ACE, 5, 4, 3, 2};
  // A spread of 4 proves a straight only among distinct ranks: 9 9 8 6 5 has that spread too.
  const bool straight = distinct && (ranks[0] - ranks[4] == 4 || wheel);

  // The ranks grouped, the largest group first and, within a size, the higher rank.
  std::map<int, int> counts;
  for (const int rank : ranks)
    ++counts[rank];
  std::vector<std::pair<int, int>> groups;  // {count, rank}
  for (const auto& [rank, count] : counts)
    groups.emplace_back(count, rank);
  // Pairs compare by count, then rank: K K 7 7 A becomes {2,13}, {2,7}, {1,14}, giving the ranks
  // 13, 7, 14.
  std::ranges::sort(groups, std::greater());

  HoldemHand hand;
  hand.five.assign(cards.begin(), cards.end());
  if (straight) {
    // The top card alone decides between straights; the other ranks stay 0. The wheel's 5 puts it
    // below a six-high straight.
    hand.ranks = {wheel ? 5 : ranks[0]};
    hand.type = !flush                 ? HoldemHandType::Straight
                : hand.ranks[0] == ACE ? HoldemHandType::RoyalFlush
                                       : HoldemHandType::StraightFlush;
    return hand;
  }
  // Five cards make at most five groups, so the index stays in range. Unfilled places remain 0 and
  // tie between hands of one type.
  for (std::size_t i = 0; i < groups.size(); ++i)
    hand.ranks[i] = groups[i].second;
  const int most = groups[0].first;
  const int next = groups.size() > 1 ? groups[1].first : 0;
  if (most == 4) {
    hand.type = HoldemHandType::FourOfAKind;
  } else if (most == 3 && next == 2) {
    hand.type = HoldemHandType::FullHouse;
  } else if (flush) {
    hand.type = HoldemHandType::Flush;
  } else if (most == 3) {
    hand.type = HoldemHandType::ThreeOfAKind;
  } else if (most == 2 && next == 2) {
    hand.type = HoldemHandType::TwoPair;
  } else if (most == 2) {
    hand.type = HoldemHandType::Pair;
  }
  return hand;
}

}  // namespace

std::string HoldemHand::name() const {
  switch (type) {
    case HoldemHandType::HighCard: return "高牌";
    case HoldemHandType::Pair: return "一对";
    case HoldemHandType::TwoPair: return "两对";
    case HoldemHandType::ThreeOfAKind: return "三条";
    case HoldemHandType::Straight: return "顺子";
    case HoldemHandType::Flush: return "同花";
    case HoldemHandType::FullHouse: return "葫芦";
    case HoldemHandType::FourOfAKind: return "四条";
    case HoldemHandType::StraightFlush: return "同花顺";
    case HoldemHandType::RoyalFlush: return "皇家同花顺";
  }
  return "";
}

int RankOfCard(const std::string& code) {
  const auto rank = code.size() == 2 ? RANKS.find(code[1]) : std::string_view::npos;
  expect(rank != std::string_view::npos, "not a card: " + code);
  return rank == 0 ? ACE : static_cast<int>(rank) + 1;
}

HoldemHand BestHoldemHand(std::span<const std::string> cards) {
  expect(cards.size() >= 5 && cards.size() <= 7, "a hand is the best five of five to seven cards");
  std::optional<HoldemHand> best;
  // Each bit of the mask picks a card. Seven cards give 128 masks, of which 21 have the five bits
  // wanted.
  for (unsigned chosen = 0; chosen < 1U << cards.size(); ++chosen) {
    if (std::popcount(chosen) != 5) continue;
    std::array<std::string, 5> five;
    std::size_t taken = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (chosen & (1U << i)) five[taken++] = cards[i];
    }
    const HoldemHand hand = RankFive(five);
    // Only a stronger hand replaces the best, so among equals the first one found supplies the
    // five cards.
    if (!best || hand > *best) best = hand;
  }
  return *best;
}

// Slices the stakes into layers between successive all-in caps. With A all in for 100, B and C in
// for 300 and D folded after 50, the first pot is 350 for A, B and C, the second 400 for B and C.
std::vector<HoldemPot> SplitIntoPots(std::span<const HoldemStake> stakes) {
  std::vector<std::int64_t> caps;
  for (const HoldemStake& stake : stakes) {
    if (stake.live && stake.allIn) caps.push_back(stake.put);
  }
  std::ranges::sort(caps);
  // Equal all-ins share one cap; unique needs the sorted order.
  caps.erase(std::unique(caps.begin(), caps.end()), caps.end());
  // An unbounded last cap takes in whatever lies above the highest all-in.
  caps.push_back(std::numeric_limits<std::int64_t>::max());

  std::vector<HoldemPot> pots;
  std::int64_t below = 0;
  for (const std::int64_t cap : caps) {
    HoldemPot pot;
    for (const HoldemStake& stake : stakes) {
      // The part of this stake inside the layer; the clamp gives 0 for a stake that ended below
      // it.
      pot.amount += std::max<std::int64_t>(std::min(stake.put, cap) - below, 0);
      if (stake.live && stake.put > below) pot.eligible.push_back(stake.seat);
    }
    if (pot.amount > 0) {
      // When a folded seat put in 300 and the live seats are all in for 200, the top 100 has no
      // winner and joins the pot before. With no earlier pot it stands alone with no eligible
      // seats.
      if (pot.eligible.empty() && !pots.empty()) {
        pots.back().amount += pot.amount;
      } else {
        pots.push_back(pot);
      }
    }
    below = cap;
  }
  return pots;
}

// Advances the caller's seed, so successive calls go on through the sequence, and the same
// starting seed repeats the same decks.
std::vector<std::string> ShuffledDeck(std::uint64_t& seed) {
  std::vector<std::string> deck;
  for (const char suit : std::string_view("1234")) {
    for (const char rank : RANKS)
      deck.push_back({suit, rank});
  }
  for (std::size_t i = deck.size() - 1; i > 0; --i) {
    // Unsigned overflow wraps, which this generator relies on.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // Draws from the high bits, as the low bits of such a generator repeat in short cycles.
    std::swap(deck[i], deck[(seed >> 33) % (i + 1)]);
  }
  return deck;
}

}  // namespace vorla::test
