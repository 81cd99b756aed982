#include "app/dezhou/common/ChipsDZ.h"

#include <array>

#include <fmt/format.h>

namespace vorla::dz {
namespace {

struct Chip {
  Chips value;
  int picture;
};

/// Largest first; the last stands for whatever is left.
constexpr std::array<Chip, 9> CHIPS{{{50'000'000, 14},
                                     {10'000'000, 13},
                                     {2'000'000, 12},
                                     {500'000, 11},
                                     {100'000, 10},
                                     {20'000, 9},
                                     {5'000, 8},
                                     {1'000, 7},
                                     {50, 5}}};

constexpr std::size_t PILE_HEIGHT = 6;

std::string PictureOf(const Chip& chip) {
  return fmt::format("dezhou/chips/dz_chip_{}.png", chip.picture);
}

}  // namespace

std::string ChipsMapping(Chips value) {
  for (const Chip& chip : CHIPS) {
    if (chip.value == value) return PictureOf(chip);
  }
  return {};
}

std::vector<std::string> GetChipsMappingImgPath(Chips amount) {
  std::vector<std::string> pile;
  Chips left = amount;
  for (const Chip& chip : CHIPS) {
    if (pile.size() >= PILE_HEIGHT || left <= 0) break;
    if (&chip == &CHIPS.back()) {
      pile.push_back(PictureOf(chip));
      break;
    }
    for (; left >= chip.value && pile.size() < PILE_HEIGHT; left -= chip.value) {
      pile.push_back(PictureOf(chip));
    }
  }
  return pile;
}

}  // namespace vorla::dz
