#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

std::string_view trim(std::string_view text);

/// Empty fields are kept, and the empty text is one empty field.
std::vector<std::string> split(std::string_view text, char separator);

/// The whole text, blanks around it aside, read as a finite decimal number.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// Each byte that is not valid UTF-8 becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

/// At most `count` characters from the front, found without reading further: the bytes up to the
/// start of the next character.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

}  // namespace vorla
