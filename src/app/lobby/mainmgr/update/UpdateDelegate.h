#pragma once

#include <functional>
#include <string>

namespace vorla {

/// Whom an update module tells how it is getting on.
struct UpdateDelegate {
  std::function<void(int percent, const std::string& text)> OnProgress = [](auto&&...) {};

  /// The update is done, skipped or declined, and the app may go on.
  std::function<void()> OnSuccess = [] {};
  std::function<void(const std::string& text)> OnError = [](auto&&...) {};
};

namespace UpdateText {

inline constexpr const char* NO_CONFIGURATION = "读取服务器配置文件失败.";
inline constexpr const char* FAILED = "更新失败.";

inline std::string Checking(int percent) {
  return "正在检查更新:" + std::to_string(percent) + '%';
}

}  // namespace UpdateText
}  // namespace vorla
