#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// The account SDK of Android.
class Accounts {
public:
  virtual ~Accounts() = default;

  virtual void initSdk(std::string_view channelId) = 0;
  virtual void setUrl(std::string_view url) = 0;

  virtual void guestLogin() = 0;
  virtual void accountLogin() = 0;
  virtual void bindAccount() = 0;
  virtual void changeAccount() = 0;
  virtual void changePassword() = 0;

  /// Mode "1" logs in and "2" binds; the SDK for phones takes none.
  virtual void bindWeChat(std::optional<std::string_view> mode) = 0;

  Signal<> initialised;

  /// "uid|version|channel|phoneNum|state|isWeChatPermission"
  Signal<std::string> loggedIn;
  Signal<> loginFailed;
  Signal<> bound;

  /// The SDK's own screens were left without a result.
  Signal<> exited;
};

}  // namespace vorla::host
