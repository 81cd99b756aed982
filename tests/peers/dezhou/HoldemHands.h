#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vorla::test {

/// The ten kinds of Hold'em hand, weakest first, numbered as the table's `card_type`.
enum class HoldemHandType {
  HighCard = 1,
  Pair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};

/// The best five of a player's cards and how strong they are. Two values compare as the hands do.
struct HoldemHand {
  HoldemHandType type = HoldemHandType::HighCard;
  /// The ranks that decide between hands of one type, the most telling first (ace 14; the wheel's
  /// straight counts as five high).
  std::array<int, 5> ranks{};
  std::vector<std::string> five;

  /// The hand's name as the table shows it: "一对", "葫芦"...
  std::string name() const;

  std::strong_ordering operator<=>(const HoldemHand& other) const {
    if (const auto order = type <=> other.type; order != 0) return order;
    return ranks <=> other.ranks;
  }
  bool operator==(const HoldemHand& other) const { return (*this <=> other) == 0; }
};

/// A card's rank, 2 to 14, from its code: a suit digit 1-4 and a rank "1" (ace), "2"-"9",
/// "a" (ten), "b", "c", "d" (king).
int RankOfCard(const std::string& code);

/// The best hand of five to seven cards.
HoldemHand BestHoldemHand(std::span<const std::string> cards);

/// What one seat has put into a hand.
struct HoldemStake {
  int seat = 0;
  std::int64_t put = 0;
  bool live = false;  ///< still in the hand
  bool allIn = false;
};

/// A pot and the seats that may win it.
struct HoldemPot {
  std::int64_t amount = 0;
  std::vector<int> eligible;
  bool operator==(const HoldemPot&) const = default;
};

/// The main pot and the side pots that the stakes make: each all-in of a seat still in the hand
/// closes a pot at its stake. Chips that no seat in the hand can win go to the last pot.
std::vector<HoldemPot> SplitIntoPots(std::span<const HoldemStake> stakes);

/// A shuffled deck of the 52 codes.
std::vector<std::string> ShuffledDeck(std::uint64_t& seed);

}  // namespace vorla::test
