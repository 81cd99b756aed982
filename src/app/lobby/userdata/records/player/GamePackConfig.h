#pragma once

#include <optional>
#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// Where the pack of a downloadable game lies.
struct GamePackConfig {
  std::optional<std::string> versionUrl;  ///< absent when there is nothing to fetch
  std::string fileUrl;
  std::optional<std::string> newVersion;

  static GamePackConfig From(const Json& json) {
    return {.versionUrl = json["versionUrl"].text(),
            .fileUrl = json["fileUrl"].textOr(),
            .newVersion = json["newVersion"].text()};
  }
};

}  // namespace vorla
