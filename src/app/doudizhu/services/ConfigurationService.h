#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"
#include "engine/net/Url.h"

namespace vorla::ddz {

/// The two form posts of the Doudizhu client. Each is carried through whether or not its caller
/// stays, and nothing is repeated.
class ConfigurationService {
public:
  /// Exactly one of the two runs, if it is set.
  struct Callbacks {
    std::function<void(const Json& answer)> success;
    std::function<void(int code, std::string_view reason)> failure;
  };

  void getStatisticsPost(const std::string& type, const std::string& errorCode,
                         const std::string& errorMsg, Callbacks callbacks = {});
  void getGlobalConfig(Callbacks callbacks);

private:
  void post(const std::string& url, UrlParameters form, Callbacks callbacks);

  std::vector<Subscription> _posts;
};

inline Global<ConfigurationService> G_ConfigurationService{"G_ConfigurationService"};

}  // namespace vorla::ddz
