#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vorla {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
constexpr std::size_t OLD_FILES_KEPT = 2;

spdlog::level::level_enum convert(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

/// The first sink is the terminal; the second, if there is one, the file.
spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    spdlog::logger made("vorla", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.sinks().front()->set_level(spdlog::level::warn);
    made.set_level(spdlog::level::debug);
    made.flush_on(spdlog::level::info);
    return made;
  }();
  return instance;
}

}  // namespace

void openLogFile(const std::string& path) {
  closeLogFile();
  try {
    using spdlog::sinks::rotating_file_sink_mt;
    auto file = std::make_shared<rotating_file_sink_mt>(path, MAX_FILE_BYTES, OLD_FILES_KEPT);
    file->set_level(spdlog::level::info);
    logger().sinks().push_back(std::move(file));
  } catch (const spdlog::spdlog_ex& error) {
    logWarning("going on without a log file: {}", error.what());
  }
}

void closeLogFile() {
  logger().sinks().resize(1);
}

void setConsoleLogLevel(LogLevel level) {
  logger().sinks().front()->set_level(convert(level));
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  logger().log(convert(level), spdlog::string_view_t(line));
}

}  // namespace vorla
