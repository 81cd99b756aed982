/*
 * Turns a card code into the paths of the pictures that make up its face. CardMapping handles the
 * rank and GetCardMappingColorName the suit; both only build strings and load nothing.
 */
#include "app/dezhou/config/ConfigDZ.h"

#include <array>
#include <string_view>

namespace vorla::dz {
namespace {

constexpr std::string_view FOLDER = "dezhou/cards/";

// The ace is '1' and 'a' is the ten. Digits 2 to 9 pass through unchanged.
std::string RankWord(char rank) {
  switch (rank) {
    case '1': return "a";
    case 'a': return "10";
    case 'b': return "j";
    case 'c': return "q";
    case 'd': return "k";
    default: return std::string(1, rank);
  }
}

bool IsRed(int suitDigit) {
  return suitDigit == 1 || suitDigit == 3;
}

/// By suit digit 1 to 4: diamonds, clubs, hearts, spades.
constexpr std::array<char, 4> SUIT_LETTERS{'d', 'p', 'h', 's'};

std::string InFolder(std::string_view name) {
  return std::string(FOLDER) + std::string(name);
}

}  // namespace

std::string CardMapping(CardCode card) {
  const char colour = IsRed(card.suitDigit()) ? 'r' : 'b';
  return InFolder("dz_" + RankWord(card.rankCharacter()) + "_" + colour + ".png");
}

SuitPicturesDZ GetCardMappingColorName(std::optional<CardCode> card) {
  const bool suited = card && !card->isJoker();
  // Suit digits start at 1 and the array at 0, so hearts, digit 3, reads index 2. A joker or a
  // missing card takes index 3, spades.
  const char suit = SUIT_LETTERS.at(suited ? static_cast<std::size_t>(card->suitDigit() - 1) : 3);
  const std::string prefix = std::string("dz_") + suit;
  SuitPicturesDZ pictures{.small = InFolder(prefix + "_2.png"), .big = InFolder(prefix + "_1.png")};
  if (!suited) return pictures;
  const char rank = card->rankCharacter();
  // The queen of hearts gets "dz_q_h_pic.png" as its big picture; aces and tens keep the plain
  // suit.
  if (rank == 'b' || rank == 'c' || rank == 'd') {
    pictures.big = InFolder("dz_" + RankWord(rank) + "_" + suit + "_pic.png");
  }
  return pictures;
}

}  // namespace vorla::dz
