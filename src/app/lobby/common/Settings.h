#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lobby/common/GameSettings.h"
#include "engine/core/Global.h"
#include "host/Platform.h"

namespace vorla {

enum class DeviceModel { Tv, Mobile };

/// The build settings and the process-wide flags. The settings come from the options and the
/// settings file; the update and the login assign a few of them again.
struct Settings {
  host::Platform platform = host::Platform::Android;
  DeviceModel DEVICE_MODEL = DeviceModel::Tv;
  int VORLA_CHANNEL_ID = 1008;

  /// The version of the resources.
  std::string VORLA_VERSION = "2.3.0";

  /// The host application's version a.b.c as a * 100 + b * 10 + c.
  int CORE_VERSION = 230;

  /// Whether a screen shows its focus before any key is pressed.
  bool IS_TVOS = true;

  /// Above 0, the terminal shows the whole log.
  int DEBUG = 0;

  // The servers

  /// Play offline whatever the stored flag says.
  bool offline = false;

  /// False selects the test servers.
  bool PUBLIC_NETWORK = true;

  /// These override the hall's host and port; the update server may name them too.
  std::optional<std::string> VORLA_SERVER_IP;
  std::optional<int> VORLA_SERVER_PORT;

  std::string hallHost;
  std::string testHallHost;

  /// Base addresses, http://host:port. The fallback's has no port, since several are tried.
  std::string updateUrl;
  std::string fallbackUpdateUrl;
  std::string testReportUrl;

  std::string signSalt;
  std::string analyticsAppKey;

  /// What each game adds to the above, from its own lines of the options.
  GameSettings games;

  // The flags

  /// Offline play: no server is spoken to.
  bool GLOBAL_ISDANJI = false;

  /// An offline purchase awaits its result.
  bool GLOBAL_ISBUY = false;

  /// The offline contest room last signed up for.
  std::int64_t GLOBAL_ROOMID = 100001;

  bool VORLA_IS_NEW_USER = false;

  /// Go straight to a Hold'em table.
  bool GLOBAL_AUTODZ = false;

  bool IsTv() const { return DEVICE_MODEL == DeviceModel::Tv; }
  bool IsAndroid() const { return platform == host::Platform::Android; }
  bool IsIos() const { return platform == host::Platform::Ios; }

  /// The device model as the servers know it.
  const char* DeviceName() const { return IsTv() ? "tv" : "mobile"; }
};

inline Global<Settings> G_Settings{"G_Settings"};

}  // namespace vorla
