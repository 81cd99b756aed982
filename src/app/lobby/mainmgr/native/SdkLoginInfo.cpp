/*
 * Splits the SDK's login text into fields by their position and reduces a three-part version to
 * one number that can be compared.
 */
#include "app/lobby/mainmgr/native/SdkLoginInfo.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/mainmgr/native/LoginRequest.h"

namespace vorla {
namespace {

// Each value is an index into the split text, so the order must stay that of the fields.
enum Field : std::size_t { UID, VERSION, CHANNEL, PHONE_NUM, STATE, IS_WECHAT_PERMISSION };

constexpr std::size_t VERSION_PARTS = 3;
// Keeps the sum far from overflow: three parts of 9999 give 1109889.
constexpr int MAX_VERSION_PART = 9999;

}  // namespace

SdkLoginInfo SdkLoginInfo::Parse(std::string_view text) {
  const auto fields = AnalyzeString(text, '|');
  const auto field = [&](Field index) {
    // A text that ends early gives nothing for the fields it lacks: "7|2.0.1" has no phone number,
    // and its state becomes GUEST.
    return index < fields.size() ? std::optional(fields[index]) : std::nullopt;
  };
  return {.uid = field(UID),
          .version = field(VERSION),
          .phoneNum = field(PHONE_NUM),
          .state = field(STATE).value_or(LoginWay::GUEST),
          .isWeChatPermission = field(IS_WECHAT_PERMISSION) == "1"};
}

std::optional<int> SdkLoginInfo::CoreVersion() const {
  const auto parts = AnalyzeString(version.value_or(""), '.');
  if (parts.size() != VERSION_PARTS) return {};
  int coreVersion = 0;
  for (const std::string& part : parts) {
    const auto number = parseInteger(part);
    if (!number || *number < 0 || *number > MAX_VERSION_PART) return {};
    // Parts above 9 carry into the next place: 1.12.3 gives (1 * 10 + 12) * 10 + 3 = 223.
    coreVersion = coreVersion * 10 + static_cast<int>(*number);
  }
  return coreVersion;
}

}  // namespace vorla
