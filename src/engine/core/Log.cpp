/*
 * Formats each line with fmt and passes it to one process-wide spdlog logger, whose sinks are the
 * terminal and at most one file. The logger lets every level through, and each sink's own level
 * then decides what it shows. The sink list has no lock of its own, so open or close the file
 * while no other thread logs.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// Appends to a file that it opens without following a link at its last step, and moves it aside
/// as "vorla.1.log" once it is full, keeping so many old ones.
class LogFile : public spdlog::sinks::base_sink<std::mutex> {
public:
  explicit LogFile(std::filesystem::path path) : _path(std::move(path)) { open(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() override { ::close(_descriptor); }

protected:
  // The base class holds its mutex during this call, so size, descriptor and rotation need no lock
  // here.
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // A line of 100 bytes at size 1048500 would pass 1048576, so it starts a new file. An empty
    // file is never rotated, however long the line.
    if (_size + line.size() > MAX_FILE_BYTES && _size > 0) rotate();
    for (std::string_view rest(line.data(), line.size()); !rest.empty();) {
      const ssize_t written = ::write(_descriptor, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      // Any other failure, also that of descriptor -1, drops the rest of the line.
      if (written <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(written));
      _size += static_cast<std::size_t>(written);
    }
  }

  // Each line goes straight to the system, so nothing is buffered here.
  void flush_() override {}

private:
  void open() {
    _descriptor = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                         S_IRUSR | S_IWUSR);
    struct stat status {};
    // Size and renaming suit a regular file, so a device or pipe is refused.
    if (_descriptor >= 0 && (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
      ::close(std::exchange(_descriptor, -1));
      errno = EINVAL;
    }
    if (_descriptor < 0) {
      throw std::runtime_error(_path.string() + ": " + std::strerror(errno));
    }
    // Lines from earlier runs stay in the file and count towards the limit.
    _size = static_cast<std::size_t>(status.st_size);
  }

  std::filesystem::path oldFile(std::size_t index) const {
    std::filesystem::path name = _path.stem();
    name += "." + std::to_string(index);
    name += _path.extension();
    return _path.parent_path() / name;
  }

  void rotate() {
    ::close(std::exchange(_descriptor, -1));
    // Oldest first: "vorla.1.log" replaces "vorla.2.log" before "vorla.log" takes its name. A
    // missing old file is no error.
    for (std::size_t index = OLD_FILES_KEPT; index > 0; --index) {
      std::error_code ignored;
      std::filesystem::rename(index == 1 ? _path : oldFile(index - 1), oldFile(index), ignored);
    }
    try {
      open();
    } catch (const std::runtime_error&) {
      _descriptor = -1;
    }
  }

  std::filesystem::path _path;
  int _descriptor = -1;
  std::size_t _size = 0;
};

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
    auto file = std::make_shared<LogFile>(path);
    file->set_level(spdlog::level::info);
    logger().sinks().push_back(std::move(file));
  } catch (const std::runtime_error& error) {
    logWarning("going on without a log file: {}", error.what());
  }
}

void closeLogFile() {
  // Dropping the sink's last owner closes its descriptor.
  logger().sinks().resize(1);
}

void setConsoleLogLevel(LogLevel level) {
  logger().sinks().front()->set_level(convert(level));
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  // Passed as finished text, so braces in it are not read as a format again.
  logger().log(convert(level), spdlog::string_view_t(line));
}

}  // namespace vorla
