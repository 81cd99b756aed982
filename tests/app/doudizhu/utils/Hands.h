#pragma once

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "app/doudizhu/utils/WQCard.h"

namespace vorla::ddz {

inline void PrintTo(CardCode card, std::ostream* out) {
  *out << card.text();
}

}  // namespace vorla::ddz

namespace vorla::test {

/// One letter a rank; b and r are the black and the red joker.
inline constexpr std::string_view RANK_LETTERS = "3456789TJQKA2";

/// Cards written by rank, such as "333 TT b". Each rank's suits are used from the diamonds up.
inline ddz::Cards cards(std::string_view ranks) {
  ddz::Cards result;
  std::map<char, int> used;
  for (const char letter : ranks) {
    if (letter == ' ') continue;
    if (letter == 'b' || letter == 'r') {
      result.push_back(letter == 'b' ? ddz::BLACK_JOKER : ddz::RED_JOKER);
    } else {
      const int face = 3 + static_cast<int>(RANK_LETTERS.find(letter));
      result.push_back(ddz::CardCode::suited(++used[letter], face));
    }
  }
  return result;
}

inline ddz::WQCards wq(std::string_view ranks) {
  return ddz::CardPredicate::convertTolvekToWQ(cards(ranks));
}

/// The ranks of some cards, lowest first and without blanks.
inline std::string ranksOf(const ddz::Cards& codes) {
  std::string letters;
  for (const ddz::CardCode code : ddz::sortedHighestFirst(codes)) {
    const char joker = code == ddz::RED_JOKER ? 'r' : 'b';
    letters += code.isJoker() ? joker : RANK_LETTERS[static_cast<std::size_t>(code.face() - 3)];
  }
  std::ranges::reverse(letters);
  return letters;
}

inline std::string ranksOf(const ddz::WQCards& play) {
  return ranksOf(ddz::CardPredicate::convertWQToTolvek(play));
}

}  // namespace vorla::test
