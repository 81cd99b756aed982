#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

/// Digests, in lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

/// Nothing when the file cannot be read.
std::optional<std::string> md5OfFile(const std::string& path);
std::optional<std::string> sha256OfFile(const std::string& path);

/// Whether a computed digest is the one that a server named, in either letter case.
bool isSameDigest(const std::optional<std::string>& computed, std::string_view named);

}  // namespace vorla
