#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// Calls the hall's web services: a POST with its parameters in the query, answered in JSON.
class VorlaHttpRequest {
public:
  static constexpr int READY_STATE_DONE = 4;

  /// Given as both ready state and status when a successful answer is not JSON.
  static constexpr int NOT_JSON = -1;

  using OnSuccess = std::function<void(const Json& answer)>;
  using OnFail = std::function<void(int readyState, int status)>;

  /// `params` is an object of texts and numbers. Exactly one of the callbacks is called.
  [[nodiscard]] Subscription createHTTPRequest(const std::string& url, const Json& params,
                                               OnSuccess onSuccess, OnFail onFail);

  /// A request whose outcome nobody waits for. It goes on after its sender is gone.
  void Report(const std::string& url, const Json& params);

private:
  std::vector<Subscription> _reports;
};

inline Global<VorlaHttpRequest> G_VorlaHttpRequest{"G_VorlaHttpRequest"};

}  // namespace vorla
