#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::ddz {

/// One of the 54 cards, as it travels: a suit digit (1 diamonds, 2 clubs, 3 hearts, 4 spades) and a
/// rank character (1 ace, 2 to 9, a ten, b jack, c queen, d king), or "00" and "01" for the black
/// and the red joker. No other value can be made.
class CardCode {
public:
  static constexpr std::size_t DECK_SIZE = 54;

  /// A literal that names no card does not compile.
  consteval CardCode(const char (&text)[3]) : CardCode(parse(text).value()) {}

  /// Accepts capitals too.
  static constexpr std::optional<CardCode> parse(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    const bool capital = text[1] >= 'A' && text[1] <= 'Z';
    const char rank = capital ? static_cast<char>(text[1] - 'A' + 'a') : text[1];
    const bool joker = text[0] == '0' && (rank == '0' || rank == '1');
    const bool suited = text[0] >= '1' && text[0] <= '4' && RANKS.find(rank) != RANKS.npos;
    if (!joker && !suited) return std::nullopt;
    return CardCode(text[0], rank);
  }

  /// The suited card with that suit digit and `face()`. Throws when there is none.
  static CardCode suited(int suitDigit, int face);

  /// The jokers, then the spades, hearts, clubs and diamonds, each from the ace to the king.
  static std::vector<CardCode> deck();

  std::string text() const { return {_suit, _rank}; }
  bool isJoker() const { return _suit == '0'; }

  /// 0 for the jokers.
  int suitDigit() const { return _suit - '0'; }
  char rankCharacter() const { return _rank; }

  /// A suited card's strength: 3 to 10, then 11 jack, 12 queen, 13 king, 14 ace, 15 two.
  int face() const;

  /// By text, for maps and sets. For the order of a hand see `sortedHighestFirst`.
  auto operator<=>(const CardCode&) const = default;

private:
  static constexpr std::string_view RANKS = "3456789abcd12";
  static constexpr int LOWEST_FACE = 3;

  constexpr CardCode(char suit, char rank) : _suit(suit), _rank(rank) {}

  char _suit;
  char _rank;
};

using Cards = std::vector<CardCode>;

inline constexpr CardCode BLACK_JOKER = "00";
inline constexpr CardCode RED_JOKER = "01";

inline constexpr std::size_t DEALT_HAND_SIZE = 17;
inline constexpr std::size_t LORD_CARD_COUNT = 3;
inline constexpr std::size_t LORD_HAND_SIZE = DEALT_HAND_SIZE + LORD_CARD_COUNT;

}  // namespace vorla::ddz
