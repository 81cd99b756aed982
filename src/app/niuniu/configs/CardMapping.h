#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::nn {

/// A card as two characters: a suit 1 diamonds, 2 clubs, 3 hearts, 4 spades, then a rank 1 to 9,
/// a ten, b jack, c queen, d king; "00" and "01" are the black and the red joker.
bool IsCardCode(std::string_view code);

/// The picture of the card's rank, under "niuniu/cards/", or the whole face of a joker.
std::optional<std::string> CardMapping(std::string_view code);

/// The small and the big suit pictures; a court card's big one is its figure.
struct SuitPictures {
  std::string small;
  std::string big;
};
SuitPictures GetCardMappingColorName(std::string_view code);

inline constexpr std::string_view CARD_FOLDER = "niuniu/cards/";

}  // namespace vorla::nn
