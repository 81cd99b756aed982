#pragma once

#include <optional>
#include <string>

#include "host/Packages.h"

namespace vorla {

class Json;

/// The update server's answer to the version request.
struct ClientVersionReply {
  std::string newResVersion;

  bool is_maintenance = false;
  std::optional<std::string> maintenance_title;
  std::optional<std::string> maintenance_content;

  /// Absent unless they can be used.
  std::optional<std::string> host;
  std::optional<int> port;
  std::optional<std::string> sdkUrl;

  /// Absent unless the package is available.
  std::optional<vorla::host::PackageOffer> apkup;

  std::string versionUrl;
  std::string xmlFileUrl;
  bool force = false;
  std::optional<std::string> msg;

  static ClientVersionReply Decode(const Json& json);
};

}  // namespace vorla
