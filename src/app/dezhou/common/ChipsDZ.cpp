/*
 * Turns chip amounts into pictures from one table, either for a single chip by exact value or for
 * a whole pile.
 */
#include "app/dezhou/common/ChipsDZ.h"

#include <array>

#include "app/share/chips/ChipPile.h"

namespace vorla::dz {
namespace {

/// Largest first; the last stands for whatever is left below the others.
constexpr std::array<ChipKind, 9> CHIPS{{{50'000'000, "dezhou/chips/dz_chip_14.png"},
                                         {10'000'000, "dezhou/chips/dz_chip_13.png"},
                                         {2'000'000, "dezhou/chips/dz_chip_12.png"},
                                         {500'000, "dezhou/chips/dz_chip_11.png"},
                                         {100'000, "dezhou/chips/dz_chip_10.png"},
                                         {20'000, "dezhou/chips/dz_chip_9.png"},
                                         {5'000, "dezhou/chips/dz_chip_8.png"},
                                         {1'000, "dezhou/chips/dz_chip_7.png"},
                                         {50, "dezhou/chips/dz_chip_5.png"}}};

}  // namespace

// Matches exactly and does not round: 1000 gives dz_chip_7, 1500 gives an empty string.
std::string ChipsMapping(Chips value) {
  for (const ChipKind& chip : CHIPS) {
    if (chip.value == value) return std::string(chip.picture);
  }
  return {};
}

// The last entry lends only its picture, not its value of 50. So 26'300 becomes chips 9, 8 and 7
// for 20'000, 5'000 and 1'000, and one chip 5 for the remaining 300.
std::vector<std::string> GetChipsMappingImgPath(Chips amount) {
  return ChipPile(amount, std::span(CHIPS).first(CHIPS.size() - 1), CHIPS.back().picture);
}

}  // namespace vorla::dz
