/*
 * Translates two-character card codes into picture file names. CardMapping refuses a code that
 * fails IsCardCode, while GetCardMappingColorName makes no such check and falls back to the spade
 * pictures.
 */
#include "app/niuniu/configs/CardMapping.h"

#include <array>

namespace vorla::nn {
namespace {

// A rank's place here is its index in RANK_NAMES, so both must keep the same order: 'b' is at 10,
// which gives "j".
constexpr std::string_view RANKS = "123456789abcd";
constexpr std::array<std::string_view, 13> RANK_NAMES{"a", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "j", "q", "k"};

bool IsJoker(std::string_view code) {
  return code == "00" || code == "01";
}

}  // namespace

bool IsCardCode(std::string_view code) {
  if (IsJoker(code)) return true;
  return code.size() == 2 && code[0] >= '1' && code[0] <= '4' &&
         RANKS.find(code[1]) != std::string_view::npos;
}

std::optional<std::string> CardMapping(std::string_view code) {
  if (!IsCardCode(code)) return std::nullopt;
  if (code == "00") return "joker_black.png";
  if (code == "01") return "joker_red.png";
  const bool red = code[0] == '1' || code[0] == '3';
  return "dz_" + std::string(RANK_NAMES[RANKS.find(code[1])]) + (red ? "_r.png" : "_b.png");
}

SuitPictures GetCardMappingColorName(std::string_view code) {
  constexpr std::array<std::string_view, 4> LETTERS{"d", "p", "h", "s"};
  // An empty code has no first character to read, so it counts as suit 4. For "3c" the big picture
  // is "dz_q_h_pic.png" and the small one stays "dz_h_2.png".
  const int suit = code.empty() ? 4 : code[0] - '0';
  const std::string letter(LETTERS[suit >= 1 && suit <= 4 ? suit - 1 : 3]);
  SuitPictures pictures{"dz_" + letter + "_2.png", "dz_" + letter + "_1.png"};
  if (code.size() == 2 && (code[1] == 'b' || code[1] == 'c' || code[1] == 'd')) {
    const char* court = code[1] == 'b' ? "j" : code[1] == 'c' ? "q" : "k";
    pictures.big = "dz_" + std::string(court) + "_" + letter + "_pic.png";
  }
  return pictures;
}

}  // namespace vorla::nn
