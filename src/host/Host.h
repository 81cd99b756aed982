#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/core/events/Signal.h"
#include "host/Analytics.h"

namespace vorla::host {

class Accounts;
class AppPayManager;
class Device;
class LoginManager;
class Packages;
class Payment;
class VideoPlayer;
class WeChat;

/// What the device supplies. Every signal of the host comes on the main thread, and never inside
/// the call that asked for it.
class Host {
public:
  virtual ~Host() = default;

  virtual Analytics& analytics() = 0;
  virtual Device& device() = 0;
  virtual VideoPlayer& videoPlayer() = 0;

  // Android
  virtual Accounts& accounts() = 0;
  virtual Payment& payment() = 0;
  virtual WeChat& weChat() = 0;
  virtual Packages& packages() = 0;

  // iOS
  virtual LoginManager& loginManager() = 0;
  virtual AppPayManager& appPayManager() = 0;

  /// False if the host cannot end the app.
  virtual bool exitApp() = 0;

  /// A short text for the player, when the host cannot do what it was asked.
  Signal<std::string> notice;
};

}  // namespace vorla::host

namespace vorla {

inline Global<host::Host> G_Host{"G_Host"};

}  // namespace vorla
