#pragma once

#include <optional>
#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// The ways in, as the account SDK and the hall server name them.
namespace LoginWay {

inline constexpr const char* GUEST = "0";
inline constexpr const char* PHONE = "1";
inline constexpr const char* WECHAT = "4";

}  // namespace LoginWay

struct WeChatProfile {
  std::string pictureUrl;
  std::string nickname;
};

struct LoginRequest {
  Json uid;  ///< a text from the Android SDK, a number from the iOS manager
  std::optional<std::string> channel;
  std::optional<std::string> coreVersion;
  std::string way;
  std::optional<WeChatProfile> weChat;
};

/// Sends `LOGIN`, adding the resource version and the device model.
void SendLogin(const LoginRequest& request);

}  // namespace vorla
