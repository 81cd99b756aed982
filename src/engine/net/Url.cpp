/*
 * Recognises web addresses and builds queries: `withQuery` appends what `encodeParameters` joins,
 * which escapes each key and value through `percentEncode`.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Fault.h"

namespace vorla {

bool isWebAddress(std::string_view text) {
  const auto hasScheme = [text](std::string_view scheme) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, lower);
  };
  return hasScheme("http://") || hasScheme("https://");
}

std::string percentEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text up to a terminating zero, which a
  // string_view need not have.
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
