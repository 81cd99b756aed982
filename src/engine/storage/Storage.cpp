#include "engine/storage/Storage.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

/// Preferences and flags take a few kilobytes; a file far larger is not the player's.
constexpr std::size_t MOST_BYTES = 4 << 20;

Json load(const std::string& path) {
  const OwnFile file = readOwnFile(path, MOST_BYTES);
  if (file.state == OwnFile::State::Missing) return Json::object();
  if (file.state == OwnFile::State::Read) {
    if (const auto values = Json::parse(file.bytes); values && values->isObject()) return *values;
  }

  const std::string aside = path + ".corrupt";
  logWarning("{} is corrupt ({}); setting it aside as {}", path,
             file.refusal.empty() ? "no JSON object" : file.refusal, aside);
  std::rename(path.c_str(), aside.c_str());
  return Json::object();
}

}  // namespace

/// Writes the latest values it was given, one write at a time, on a thread of its own; values
/// that a newer set replaced before their turn are never written.
class Storage::Writer {
public:
  Writer(std::string path, Write write)
      : _path(std::move(path)),
        _write(std::move(write)),
        _thread([this](const std::stop_token& stop) { serve(stop); }) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    _thread.request_stop();
    _posted.notify_all();
  }

  void post(std::string bytes) {
    {
      const std::scoped_lock lock(_mutex);
      _pending = std::move(bytes);
    }
    _posted.notify_all();
  }

  /// Until what was posted is written; whether the last write succeeded.
  bool wait() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_pending && !_writing; });
    return _lastWritten;
  }

private:
  void serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    for (;;) {
      _posted.wait(lock, stop, [this] { return _pending.has_value(); });
      if (!_pending) return;
      const std::string bytes = std::move(*std::exchange(_pending, std::nullopt));
      _writing = true;
      lock.unlock();
      const bool written = _write(_path, bytes);
      lock.lock();
      _writing = false;
      _lastWritten = written;
      _done.notify_all();
    }
  }

  std::string _path;
  Write _write;
  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::condition_variable _done;
  std::optional<std::string> _pending;
  bool _writing = false;
  bool _lastWritten = true;
  std::jthread _thread;
};

Storage::Storage(std::string path, Write write)
    : _path(std::move(path)),
      _values(load(_path)),
      _writer(std::make_unique<Writer>(_path, write ? std::move(write) : Write(writeFile))) {}

Storage::~Storage() {
  flush();
}

std::int64_t Storage::getInteger(std::string_view key, std::int64_t fallback) const {
  return _values[key].integerOr(fallback);
}

std::string Storage::getString(std::string_view key, std::string_view fallback) const {
  return _values[key].textOr(fallback);
}

bool Storage::getBool(std::string_view key, bool fallback) const {
  const Json value = _values[key];
  return value.isBool() ? value.flag() : fallback;
}

bool Storage::flush() {
  _nextFlush.cancel();
  handOver();
  if (_writer->wait()) return true;
  // The last write failed, perhaps one of a frame's that nothing tried again: once more, with the
  // values as they are now.
  _writer->post(_values.dump());
  if (_writer->wait()) return true;
  _changed = true;
  return false;
}

void Storage::handOver() {
  if (!std::exchange(_changed, false)) return;
  _writer->post(_values.dump());
}

void Storage::set(std::string_view key, const Json& value) {
  if (_values[key] == value) return;
  _values.set(key, value);
  _changed = true;
  if (!_nextFlush.active()) _nextFlush = G_Scheduler->after(FRAME_TIME, [this] { handOver(); });
}

}  // namespace vorla
