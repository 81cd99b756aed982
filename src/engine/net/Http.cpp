/*
 * Runs requests through one libcurl multi handle that start creates on first use. While there are
 * transfers, poll runs each frame: pump moves data and marks transfers as finished, then report
 * makes the callbacks, and those no longer active are dropped. Callbacks are left to poll, so pump
 * can be called at other times without running a caller's code.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/net/HttpTransfer.h"

namespace vorla {

/// The connections. Made with the first request, so that an offline run never pays for it.
class Http::Pool {
public:
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }

  ~Pool() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  // perform gets from a libcurl handle back to its transfer by the private pointer set here. When
  // adding fails, the transfer is finished at once and a later poll answers it.
  void add(HttpTransfer& transfer) {
    curl_easy_setopt(transfer.handle(), CURLOPT_PRIVATE, &transfer);
    if (curl_multi_add_handle(_multi, transfer.handle()) != CURLM_OK) {
      transfer.finish(CURLE_FAILED_INIT);
    }
  }

  void remove(const HttpTransfer& transfer) { curl_multi_remove_handle(_multi, transfer.handle()); }

  void perform() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* ended = curl_multi_info_read(_multi, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<HttpTransfer*>(transfer)->finish(ended->data.result);
    }
  }

private:
  CURLM* _multi;
};

Http::Http() = default;

// Handles leave the multi handle before it is cleaned up. The pool exists whenever there are
// transfers, and being declared before them it is destroyed after them.
Http::~Http() {
  for (const auto& transfer : _transfers) {
    _pool->remove(*transfer);
  }
}

Subscription Http::get(const std::string& url, OnResponse onResponse, HttpLimits limits) {
  return start(std::make_shared<HttpTransfer>(url, std::move(onResponse), limits));
}

Subscription Http::post(const std::string& url, const UrlParameters& form, OnResponse onResponse,
                        HttpLimits limits) {
  auto transfer = std::make_shared<HttpTransfer>(url, std::move(onResponse), limits);
  transfer->post(encodeParameters(form));
  return start(std::move(transfer));
}

Subscription Http::download(const std::string& url, const std::string& path, OnProgress onProgress,
                            OnResponse onResponse, HttpLimits limits) {
  auto transfer = std::make_shared<HttpTransfer>(url, std::move(onResponse), limits);
  transfer->saveAs(path, std::move(onProgress));
  return start(std::move(transfer));
}

int Http::pump() {
  if (_transfers.empty()) return 0;
  _pool->perform();
  return static_cast<int>(std::ranges::count_if(_transfers, &HttpTransfer::isRunning));
}

Subscription Http::start(std::shared_ptr<HttpTransfer> transfer) {
  if (!_pool) _pool = std::make_unique<Pool>();
  _pool->add(*transfer);
  _transfers.push_back(std::move(transfer));
  if (!_polling.active()) _polling = G_Scheduler->everyFrame([this] { poll(); });
  return Subscription(_transfers.back());
}

void Http::poll() {
  pump();
  // A callback may start a request and so change _transfers, which must not happen to the list
  // being walked.
  const auto snapshot = _transfers;
  for (const auto& transfer : snapshot) {
    transfer->report();
    if (transfer->active) continue;
    _pool->remove(*transfer);
    std::erase(_transfers, transfer);
  }
  if (_transfers.empty()) _polling.cancel();
}

}  // namespace vorla
