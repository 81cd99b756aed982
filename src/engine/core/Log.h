#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace vorla {

enum class LogLevel { Debug, Info, Warning, Error };

/// From now on the log also goes to this file, which is rotated so that it stays small.
void openLogFile(const std::string& path);
void closeLogFile();

/// The terminal shows lines of this level and above; at first, warnings and errors.
void setConsoleLogLevel(LogLevel level);

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... args) {
  writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace vorla
