#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorla {

using UrlParameters = std::vector<std::pair<std::string, std::string>>;

/// Whether the text begins as an http or https address does, in either case.
bool isWebAddress(std::string_view text);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// "a=1&b=2", percent-encoded: a query, or the body of a form.
std::string encodeParameters(const UrlParameters& parameters);

/// Adds the parameters to the address's query.
std::string withQuery(std::string_view url, const UrlParameters& parameters);

}  // namespace vorla
