/*
 * Collects six bits per digit and takes out a byte whenever eight are there. Bits left over at the
 * end are dropped.
 */
#include "engine/core/encoding/Base64.h"

namespace vorla {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t GROUP_LENGTH = 4;
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
  if (text.size() % GROUP_LENGTH != 0) return {};
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  // With nothing but padding, the search gives `npos`, which plus 1 is 0.
  for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
    const std::size_t value = ALPHABET.find(digit);
    if (value == std::string_view::npos) return {};
    bits = bits << DIGIT_BITS | static_cast<unsigned>(value);
    bitCount += DIGIT_BITS;
    if (bitCount < BYTE_BITS) continue;
    bitCount -= BYTE_BITS;
    // "TW" gives 19 and 22, so 1238 in 12 bits; shifted by 4 that is 77, "M".
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

}  // namespace vorla
