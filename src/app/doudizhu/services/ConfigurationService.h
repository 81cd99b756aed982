#pragma once

#include <string>
#include <vector>

#include "app/doudizhu/services/HttpRequestBase.h"
#include "engine/core/Global.h"

namespace vorla::ddz {

/// The two form posts of the Doudizhu client. Each is carried through whether or not its caller
/// stays, and nothing is repeated.
class ConfigurationService {
public:
  using Callbacks = HttpCallbacks;

  void getStatisticsPost(const std::string& type, const std::string& errorCode,
                         const std::string& errorMsg, Callbacks callbacks = {});
  void getGlobalConfig(Callbacks callbacks);

private:
  void post(const std::string& url, UrlParameters form, Callbacks callbacks);

  std::vector<Subscription> _posts;
};

inline Global<ConfigurationService> G_ConfigurationService{"G_ConfigurationService"};

}  // namespace vorla::ddz
