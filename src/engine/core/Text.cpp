/*
 * Trims, splits and parses text, and converts between UTF-8 and single characters. Decoding never
 * fails: a bad byte becomes a replacement character and reading resumes at the next byte. Both
 * directions share the tables of lengths and markers.
 */
#include "engine/core/Text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace vorla {
namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr int BITS_PER_TRAILER = 6;

/// By length in bytes: the smallest character that needs it, and the marker of its first byte.
constexpr std::array<char32_t, 5> SMALLEST = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> LEAD_MARKER = {0, 0, 0xC0, 0xE0, 0xF0};

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  // Reads the same in every locale. "12a", an empty text, a leading plus and a number out of range
  // all give nothing.
  text = trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

struct Decoded {
  char32_t character = REPLACEMENT;
  std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  // A trailer in first place, a marker for five or more bytes, or a character cut off by the end.
  // The default result consumes one byte, so what follows is tried afresh.
  if (length == 1 || length >= SMALLEST.size() || length > text.size()) return {};

  char32_t character = lead - LEAD_MARKER[length];
  for (const unsigned char trailer : text.substr(1, length - 1)) {
    if (std::countl_one(trailer) != 1) return {};
    // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
    character = character << BITS_PER_TRAILER | (trailer & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses longer forms than needed, such as C0 80 for 0, and surrogates, which UTF-8 does not
  // allow.
  if (character < SMALLEST[length] || character > LAST_CHARACTER || surrogate) return {};
  return {character, length};
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.emplace_back(text);
  return fields;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
  const auto number = parseWhole<double>(text);
  // The parser also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [character, length] = decodeFirst(text);
    characters += character;
    text.remove_prefix(length);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int length = 4;
    // Ends at length 1 at the latest, whose smallest character is 0. U+00E9 stops at length 2 and
    // becomes C3 A9.
    while (character < SMALLEST[length]) {
      --length;
    }
    int shift = (length - 1) * BITS_PER_TRAILER;
    text += static_cast<char>(LEAD_MARKER[length] | character >> shift);
    while ((shift -= BITS_PER_TRAILER) >= 0) {
      text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
  }
  return text;
}

std::size_t characterCount(std::string_view text) {
  return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  // Invalid bytes come back as encoded replacement characters, so the result may be longer than
  // the bytes it stands for.
  return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    // Every byte but a trailer starts a character. In "héllo" with a count of 2, the first "l" is
    // the third start, so the 3 bytes before it are returned.
    const bool starts = (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80;
    if (starts && ++characters > count) return text.substr(0, index);
  }
  return text;
}

}  // namespace vorla
