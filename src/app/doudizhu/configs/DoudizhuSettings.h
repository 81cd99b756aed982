#pragma once

#include <string>

#include "app/lobby/common/Settings.h"

namespace vorla::ddz {

/// Doudizhu's own lines of the options.
struct DoudizhuSettings {
  int doudizhuPort = 8000;

  /// Base addresses, http://host:port.
  std::string statisticsUrl;
  std::string directorUrl;

  std::string DDZ_BIND_PASSWORD;
  std::string DeviceIdEncryptToken;
};

inline const DoudizhuSettings& DdzSettings() {
  return G_Settings->games.Of<DoudizhuSettings>();
}

}  // namespace vorla::ddz
