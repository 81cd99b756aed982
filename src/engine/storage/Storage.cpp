#include "engine/storage/Storage.h"

#include <cstdio>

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

Storage::Storage(std::string path) : _path(std::move(path)), _values(load(_path)) {}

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
  if (_changed) _changed = !writeFile(_path, _values.dump());
  return !_changed;
}

void Storage::set(std::string_view key, const Json& value) {
  if (_values[key] == value) return;
  _values.set(key, value);
  _changed = true;
  if (!_nextFlush.active()) _nextFlush = G_Scheduler->after(FRAME_TIME, [this] { flush(); });
}

}  // namespace vorla
