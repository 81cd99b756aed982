/*
 * Computes digests with the C library functions of `md5.h` and `sha2.h`, which write their digits
 * into a temporary buffer that is large enough for either kind. The buffer lives until the
 * returned string has been built from it.
 */
#include "engine/core/encoding/Digest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include <md5.h>
#include <sha2.h>

namespace vorla {
namespace {

using HexDigits = std::array<char, SHA256_DIGEST_STRING_LENGTH>;

const std::uint8_t* unsignedData(std::string_view bytes) {
  // An empty view may hold a null pointer, so a valid address stands in.
  return reinterpret_cast<const std::uint8_t*>(bytes.empty() ? "" : bytes.data());
}

std::optional<std::string> optionalText(const char* digits) {
  if (!digits) return std::nullopt;
  return digits;
}

}  // namespace

std::string md5(std::string_view bytes) {
  return MD5Data(unsignedData(bytes), bytes.size(), HexDigits{}.data());
}

std::string sha256(std::string_view bytes) {
  return SHA256Data(unsignedData(bytes), bytes.size(), HexDigits{}.data());
}

std::optional<std::string> md5OfFile(const std::string& path) {
  return optionalText(MD5File(path.c_str(), HexDigits{}.data()));
}

std::optional<std::string> sha256OfFile(const std::string& path) {
  return optionalText(SHA256File(path.c_str(), HexDigits{}.data()));
}

bool isSameDigest(const std::optional<std::string>& computed, std::string_view named) {
  const auto lowerCase = [](unsigned char digit) { return std::tolower(digit); };
  // Computed digits are already lower-case, so just the named ones are converted. A missing digest
  // matches nothing.
  return computed && std::ranges::equal(*computed, named, {}, {}, lowerCase);
}

}  // namespace vorla
