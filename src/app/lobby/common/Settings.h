#pragma once

#include <optional>
#include <string>

#include "engine/core/Global.h"

namespace vorla {

enum class DeviceModel { Tv, Mobile };

/// The build settings. They come from the options and the settings file; the update and the login
/// assign a few of them again.
struct Settings {
  int VORLA_CHANNEL_ID = 1008;
  DeviceModel DEVICE_MODEL = DeviceModel::Tv;
  std::string VORLA_VERSION = "2.3.0";

  /// The host application's version a.b.c as a * 100 + b * 10 + c.
  int CORE_VERSION = 230;
  bool PUBLIC_NETWORK = true;

  /// Whether a screen shows its focus before any key is pressed.
  bool IS_TVOS = true;

  /// Offline play: no server is spoken to.
  bool GLOBAL_ISDANJI = false;

  std::optional<std::string> VORLA_SERVER_IP;
  std::optional<int> VORLA_SERVER_PORT;

  /// The update server's base address, http://host:port.
  std::string updateUrl;
  std::string signSalt;
  int doudizhuPort = 8000;
  std::string ddzBindPassword;

  bool IsTv() const { return DEVICE_MODEL == DeviceModel::Tv; }
};

inline Global<Settings> G_Settings{"G_Settings"};

}  // namespace vorla
