#pragma once

#include <string_view>

/// What the key-value storage remembers of the player's account.
namespace vorla::AccountKeys {

/// 1 while the SDK logs a remembered phone or WeChat account in by itself.
inline constexpr std::string_view SDK_AUTO_LOGIN = "is_sdk_auto_login";
inline constexpr int FIRST_VERSION_WITH_AUTO_LOGIN = 200;

// iOS: the kind and the user id of the last login
inline constexpr std::string_view LOGIN_TYPE = "LoginType";
inline constexpr std::string_view LOGIN_UID = "LoginUid";

}  // namespace vorla::AccountKeys
