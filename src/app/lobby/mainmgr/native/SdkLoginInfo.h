#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

/// What the account SDK reports of a login.
struct SdkLoginInfo {
  std::optional<std::string> uid;
  std::optional<std::string> version;
  std::optional<std::string> phoneNum;
  std::string state;  ///< the way in, a `LoginWay`
  bool isWeChatPermission = false;

  /// From "uid|version|channel|phoneNum|state|isWeChatPermission", whose end may be missing.
  static SdkLoginInfo Parse(std::string_view text);

  /// The version a.b.c as a * 100 + b * 10 + c; nothing for another form.
  std::optional<int> CoreVersion() const;
};

}  // namespace vorla
