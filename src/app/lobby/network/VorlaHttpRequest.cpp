/*
 * Posts to a web service with the parameters in the address, and sorts the outcome into success or
 * failure. createHTTPRequest leaves the subscription to its caller, while Report keeps its own.
 */
#include "app/lobby/network/VorlaHttpRequest.h"

#include "engine/net/Http.h"

namespace vorla {
namespace {

constexpr int LAST_SUCCESS_STATUS = 206;

std::string addressOf(const std::string& url, const Json& params) {
  UrlParameters query;
  for (const auto& [key, value] : params.members()) {
    query.emplace_back(key, value.textOr());
  }
  return withQuery(url, query);
}

}  // namespace

Subscription VorlaHttpRequest::createHTTPRequest(const std::string& url, const Json& params,
                                                 OnSuccess onSuccess, OnFail onFail) {
  return G_Http->post(addressOf(url, params), {}, [=](const HttpResponse& response) {
    if (!response.ok() || response.status > LAST_SUCCESS_STATUS) {
      return onFail(READY_STATE_DONE, response.status);
    }
    const Json answer = Json::parse(response.body).value_or(Json());
    // A body that is the JSON literal null also ends here, since it parses to the same null value.
    if (answer.isNull()) return onFail(NOT_JSON, NOT_JSON);
    onSuccess(answer);
  });
}

void VorlaHttpRequest::Report(const std::string& url, const Json& params) {
  // Finished reports are dropped at the next call, which keeps the list from growing without end.
  std::erase_if(_reports, [](const Subscription& report) { return !report.active(); });
  _reports.push_back(G_Http->post(addressOf(url, params), {}, {}));
}

}  // namespace vorla
