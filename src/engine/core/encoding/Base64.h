#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

/// The standard alphabet, padded. Nothing for any other character or length.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace vorla
