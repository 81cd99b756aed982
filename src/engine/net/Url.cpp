#include "engine/net/Url.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Fault.h"

namespace vorla {

std::string percentEncode(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  expect(encoded != nullptr, "a text is too long for an address");
  return encoded.get();
}

std::string encodeParameters(const UrlParameters& parameters) {
  std::string encoded;
  for (const auto& [key, value] : parameters) {
    if (!encoded.empty()) encoded += '&';
    encoded += percentEncode(key) + '=' + percentEncode(value);
  }
  return encoded;
}

std::string withQuery(std::string_view url, const UrlParameters& parameters) {
  if (parameters.empty()) return std::string(url);
  const char separator = url.find('?') == url.npos ? '?' : '&';
  return fmt::format("{}{}{}", url, separator, encodeParameters(parameters));
}

}  // namespace vorla
