#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// The player's preferences and flags, kept in one file. A change reaches the disk on `flush`, and
/// otherwise with the next frame.
class Storage {
public:
  /// A corrupt file is set aside, and the storage starts empty.
  explicit Storage(std::string path);
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  ~Storage();

  bool has(std::string_view key) const { return _values.has(key); }
  std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool getBool(std::string_view key, bool fallback = false) const;

  void setInteger(std::string_view key, std::int64_t value) { set(key, value); }
  void setString(std::string_view key, std::string_view value) { set(key, value); }
  void setBool(std::string_view key, bool value) { set(key, value); }
  void remove(std::string_view key) { set(key, {}); }

  /// False if the file could not be written; the values then stay for the next attempt.
  bool flush();

private:
  void set(std::string_view key, const Json& value);

  std::string _path;
  Json _values;
  bool _changed = false;
  Subscription _nextFlush;
};

inline Global<Storage> G_Storage{"G_Storage"};

}  // namespace vorla
