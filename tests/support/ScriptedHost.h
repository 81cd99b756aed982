#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Accounts.h"
#include "host/Device.h"
#include "host/Host.h"
#include "host/LoginManager.h"
#include "host/Packages.h"
#include "host/Payment.h"
#include "host/VideoPlayer.h"
#include "host/WeChat.h"

namespace vorla::test {

/// A host that notes what it is asked. By itself it only starts its SDK and logs a guest in; for
/// anything else the test answers through the signals: `host.payment().finished.emit()`.
class ScriptedHost : public host::Host {
public:
  static constexpr const char* GUEST_ID = "70001";

  ScriptedHost();
  ~ScriptedHost() override;

  host::Analytics& analytics() override;
  host::Device& device() override;
  host::VideoPlayer& videoPlayer() override;
  host::Accounts& accounts() override;
  host::Payment& payment() override;
  host::WeChat& weChat() override;
  host::Packages& packages() override;
  host::LoginManager& loginManager() override;
  host::AppPayManager& appPayManager() override;
  bool exitApp() override;

  /// Each is the operation's name and its arguments, joined by blanks: "pay 1008", "exitApp".
  std::vector<std::string> calls;

  /// The same for the analytics service: "event login", "signIn 10001".
  std::vector<std::string> reports;

  bool logsGuestIn = true;
  bool canExit = true;
  bool wifi = true;
  std::int64_t installedVersion = 230;
  std::int64_t downloadedVersion = 0;
  std::string platformIdentifier = "scripted";
  std::optional<std::string> deviceId = "device-id";
  std::optional<std::string> uniqueKey = "unique-key";
  std::optional<std::string> partnerId = "partner-id";

private:
  class Services;
  std::unique_ptr<Services> _services;
};

}  // namespace vorla::test
