#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"
#include "engine/net/Url.h"

namespace vorla::ddz {

/// Exactly one of the two runs, if it is set.
struct HttpCallbacks {
  std::function<void(const Json& answer)> success;
  std::function<void(int code, std::string_view reason)> failure;
};

/// A form post whose answer is JSON: the failures are "request timedout" (28), "connect failed",
/// "httpcode not 200" and "httpbody not json" (-1). Nothing is repeated.
[[nodiscard]] Subscription postForm(const std::string& url, const UrlParameters& form,
                                    HttpCallbacks callbacks);

}  // namespace vorla::ddz
