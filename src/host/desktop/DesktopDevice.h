/*
 * Describes a desktop computer to the game, mostly with fixed answers; the clipboard, web pages
 * and the device id need real work.
 */
#pragma once

#include "host/Device.h"
#include "host/desktop/Replies.h"

namespace vorla::host {

class DesktopDevice : public Device {
public:
  DesktopDevice(Replies& replies, std::string version)
      : _replies(replies), _version(std::move(version)) {}

  void copyToClipboard(std::string_view text) override;
  void openWebView(std::string_view url) override;
  // Counts as a connection that is not paid for by the byte, without asking the system.
  bool isWifi() override { return true; }

  std::optional<std::string> getDeviceId() override;
  // These two identifiers do not exist here, so callers must cope with nothing.
  std::optional<std::string> getUniqueKey() override { return {}; }
  std::optional<std::string> getUniquePsuedoID() override { return {}; }

  std::string getPlatformIdentifier() override { return "desktop"; }
  std::string getBinaryVersion() override { return _version; }
  std::string getAppEnv() override { return "production"; }

private:
  Replies& _replies;
  std::string _version;
};

}  // namespace vorla::host
