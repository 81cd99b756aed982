#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::host {

/// The device's own services, and what it knows of itself and of the installed application.
class Device {
public:
  virtual ~Device() = default;

  virtual void copyToClipboard(std::string_view text) = 0;

  /// Only http and https addresses are opened.
  virtual void openWebView(std::string_view url) = 0;

  /// False on a connection that the player pays for by the byte.
  virtual bool isWifi() = 0;

  /// Three identifiers of the device: the system's, the download component's and a partner
  /// edition's. Nothing when it cannot be obtained.
  virtual std::optional<std::string> getDeviceId() = 0;
  virtual std::optional<std::string> getUniqueKey() = 0;
  virtual std::optional<std::string> getUniquePsuedoID() = 0;

  /// The installed application's edition, version and environment.
  virtual std::string getPlatformIdentifier() = 0;
  virtual std::string getBinaryVersion() = 0;
  virtual std::string getAppEnv() = 0;
};

}  // namespace vorla::host
