#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/events/Subscription.h"
#include "engine/net/Url.h"

namespace vorla {

struct HttpLimits {
  std::int64_t maxBytes = 4 << 20;
  Seconds timeout = 30;  ///< for the whole transfer
  Seconds silence = 10;  ///< the longest wait for the next byte
};

inline constexpr HttpLimits DOWNLOAD_LIMITS{.maxBytes = 1 << 30, .timeout = 3600, .silence = 30};

struct HttpResponse {
  static constexpr const char* TIMED_OUT = "the server took too long";

  int status = 0;     ///< 0 unless a whole answer came
  std::string body;   ///< empty for a download
  std::string error;  ///< why no whole answer came

  bool ok() const { return status >= 200 && status < 300; }
};

struct HttpProgress {
  std::int64_t received = 0;
  std::int64_t total = 0;  ///< 0 when the server does not say

  bool operator==(const HttpProgress&) const = default;
};

class HttpTransfer;

/// The client for http and https. It follows redirects and checks certificates. Each request is
/// answered once, in a later frame; ending its subscription abandons it.
class Http {
public:
  using OnResponse = std::function<void(const HttpResponse&)>;
  using OnProgress = std::function<void(const HttpProgress&)>;

  Http();
  ~Http();

  [[nodiscard]] Subscription get(const std::string& url, OnResponse onResponse,
                                 HttpLimits limits = {});

  /// Sends the form as the body, which is empty for an empty form.
  [[nodiscard]] Subscription post(const std::string& url, const UrlParameters& form,
                                  OnResponse onResponse, HttpLimits limits = {});

  /// The file at `path` appears, or is replaced, only if the response is ok.
  [[nodiscard]] Subscription download(const std::string& url, const std::string& path,
                                      OnProgress onProgress, OnResponse onResponse,
                                      HttpLimits limits = DOWNLOAD_LIMITS);

  /// Carries on with whatever is ready, without blocking and without calling back. Returns how
  /// many transfers are still under way, which a stepped clock should wait for.
  int pump();

private:
  class Pool;

  Subscription start(std::shared_ptr<HttpTransfer> transfer);
  void poll();

  std::unique_ptr<Pool> _pool;
  std::vector<std::shared_ptr<HttpTransfer>> _transfers;
  Subscription _polling;
};

inline Global<Http> G_Http{"G_Http"};

}  // namespace vorla
