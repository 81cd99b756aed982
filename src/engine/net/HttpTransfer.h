/*
 * Keeps the state of a single request between libcurl's callbacks and the frame loop. A settled
 * transfer stays active until report has delivered its answer, so active and _finished together
 * tell running, waiting and done apart.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/net/Http.h"
#include "engine/storage/AtomicFile.h"

namespace vorla {

/// One request of `Http`, from its start to its answer.
class HttpTransfer : public Link {
public:
  HttpTransfer(const std::string& url, Http::OnResponse onResponse, HttpLimits limits);

  void post(const std::string& body);
  void saveAs(const std::string& path, Http::OnProgress onProgress);

  CURL* handle() const { return _handle.get(); }
  bool isRunning() const { return active && !_finished; }
  void finish(CURLcode result);

  /// Watches the time limits and makes the calls that are due. Once a frame.
  void report();

private:
  static std::size_t onData(char* bytes, std::size_t, std::size_t size, void* transfer);

  // curl_easy_setopt is variadic and cannot convert its argument, so a number must come with the
  // type that the option expects, such as 1L.
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  bool take(std::string_view bytes);
  bool isOverdue() const;
  void fail(std::string reason);
  void reportProgress();
  int status() const;

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
  Http::OnResponse _onResponse;
  Http::OnProgress _onProgress;
  HttpLimits _limits;
  Seconds _startedAt = G_Clock->elapsed();
  // Starts from _startedAt, so it has to be declared after it.
  Seconds _heardAt = _startedAt;
  std::int64_t _received = 0;
  HttpProgress _reported;
  std::optional<AtomicFile> _file;
  HttpResponse _response;
  bool _finished = false;
};

}  // namespace vorla
