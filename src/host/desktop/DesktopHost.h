#pragma once

#include <memory>

#include "host/Host.h"

namespace vorla::host {

/// Does what a desktop can. What needs a vendor's SDK it refuses with a notice; it never fakes a
/// success.
class DesktopHost : public Host {
public:
  /// The version a.b.c that it answers with, as a * 100 + b * 10 + c. That is its package's
  /// version code too.
  explicit DesktopHost(int coreVersion);
  ~DesktopHost() override;

  Analytics& analytics() override;
  Device& device() override;
  VideoPlayer& videoPlayer() override;
  Accounts& accounts() override;
  Payment& payment() override;
  WeChat& weChat() override;
  Packages& packages() override;
  LoginManager& loginManager() override;
  AppPayManager& appPayManager() override;
  bool exitApp() override;

private:
  struct Services;
  std::unique_ptr<Services> _services;
};

}  // namespace vorla::host
