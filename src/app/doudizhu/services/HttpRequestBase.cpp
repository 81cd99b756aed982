/*
 * Posts a form and sorts the response into one of the two callbacks, checking transport, status
 * and body in that order.
 */
#include "app/doudizhu/services/HttpRequestBase.h"

#include "engine/net/Http.h"

namespace vorla::ddz {
namespace {

constexpr int HTTP_OK = 200;

constexpr int NOT_JSON = -1;
// Used when the server was reached but did not answer 200, so a failure with code 0 is still a
// failure.
constexpr int NO_TRANSPORT_ERROR = 0;
constexpr int CONNECT_FAILED = 7;
constexpr int TIMED_OUT = 28;

void handleResponse(const HttpResponse& response, const HttpCallbacks& callbacks) {
  const auto fail = [&](int code, std::string_view reason) {
    if (callbacks.failure) callbacks.failure(code, reason);
  };
  // Asked before the status, because a response with status 0 is otherwise reported as a failed
  // connection.
  if (response.error == HttpResponse::TIMED_OUT) return fail(TIMED_OUT, "request timedout");
  if (response.status == 0) return fail(CONNECT_FAILED, "connect failed");
  if (response.status != HTTP_OK) return fail(NO_TRANSPORT_ERROR, "httpcode not 200");

  const auto answer = Json::parse(response.body);
  if (!answer) return fail(NOT_JSON, "httpbody not json");
  if (callbacks.success) callbacks.success(*answer);
}

}  // namespace

Subscription postForm(const std::string& url, const UrlParameters& form, HttpCallbacks callbacks) {
  return G_Http->post(url, form, [callbacks = std::move(callbacks)](const HttpResponse& response) {
    handleResponse(response, callbacks);
  });
}

}  // namespace vorla::ddz
