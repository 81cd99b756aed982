/*
 * Sets up a libcurl handle, collects its answer in memory or in a file, and reports it. libcurl
 * calls onData as bytes arrive and take stores them; finish or fail then settles the response, and
 * report delivers it from the frame loop. Once settled or abandoned, a transfer refuses further
 * bytes, which makes libcurl end it, and ignores the result that follows.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>

namespace vorla {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;
constexpr long BUFFER_BYTES = 256 * 1024;

bool isLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* found = nullptr;
  // A URL that cannot be parsed leaves no host, so the next call fails and the answer is false.
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
  if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
  const std::string host = found;
  curl_free(found);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, Http::OnResponse onResponse, HttpLimits limits)
    : _onResponse(std::move(onResponse)), _limits(limits) {
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
  set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
  set(CURLOPT_BUFFERSIZE, BUFFER_BYTES);
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
  set(CURLOPT_WRITEDATA, this);
  // Without this, abandoning a transfer would wait for its name lookup to end.
  set(CURLOPT_QUICK_EXIT, 1L);
  // A proxy from the environment cannot reach this machine's own servers.
  if (isLoopback(url)) set(CURLOPT_PROXY, "");
}

// The body is copied because the caller's string is gone before the transfer runs.
void HttpTransfer::post(const std::string& body) {
  set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void HttpTransfer::saveAs(const std::string& path, Http::OnProgress onProgress) {
  _file.emplace(path);
  _onProgress = std::move(onProgress);
}

void HttpTransfer::finish(CURLcode result) {
  // A transfer stopped by take ends in a write error here; returning keeps the reason that fail
  // recorded.
  if (!isRunning()) return;
  if (result != CURLE_OK) return fail(curl_easy_strerror(result));
  _response.status = status();
  if (_file && _response.ok() && !_file->commit()) return fail("the file cannot be written");
  _file.reset();
  _finished = true;
}

void HttpTransfer::report() {
  if (isRunning() && isOverdue()) fail(HttpResponse::TIMED_OUT);
  if (active && _onProgress) reportProgress();
  // The progress callback may have ended the subscription, so active is checked again.
  if (!active || !_finished) return;
  active = false;
  if (_onResponse) guarded([this] { _onResponse(_response); });
}

std::size_t HttpTransfer::onData(char* bytes, std::size_t, std::size_t size, void* transfer) {
  return static_cast<HttpTransfer*>(transfer)->take({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
}

bool HttpTransfer::take(std::string_view bytes) {
  if (!isRunning()) return false;
  _heardAt = G_Clock->elapsed();
  _received += std::ssize(bytes);
  // Checked before storing, so the body never grows past the limit; exactly maxBytes still passes.
  if (_received > _limits.maxBytes) {
    fail("the answer is too large");
  } else if (!_file) {
    _response.body += bytes;
  } else if (!_file->append(bytes)) {
    fail("the file cannot be written");
  }
  return isRunning();
}

// Silence is counted from the start until the first bytes come. With limits of 30 and 10 seconds,
// a mute server fails at 10 and a slow but steady one at 30.
bool HttpTransfer::isOverdue() const {
  const Seconds now = G_Clock->elapsed();
  return now - _startedAt >= _limits.timeout || now - _heardAt >= _limits.silence;
}

void HttpTransfer::fail(std::string reason) {
  _response = {.error = std::move(reason)};
  _file.reset();
  _finished = true;
}

/// The body of an error page is no progress.
void HttpTransfer::reportProgress() {
  if (!HttpResponse{.status = status()}.ok() || !_response.error.empty()) return;
  curl_off_t announced = 0;
  curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  // libcurl gives -1 for an unknown length, which becomes 0.
  const HttpProgress progress{_received, std::max<std::int64_t>(announced, 0)};
  if (std::exchange(_reported, progress) != progress) guarded([&] { _onProgress(progress); });
}

int HttpTransfer::status() const {
  long code = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
  return static_cast<int>(code);
}

}  // namespace vorla
