#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// The player's preferences and flags, kept in one file. A change reaches the disk on `flush`, and
/// otherwise with the next frame. The file is written on a thread of its own, as the disk may take
/// a long moment to confirm a write while other programs write much, and the frame goes on.
class Storage {
public:
  /// Puts the bytes in the file whole, or leaves it as it was and says so.
  using Write = std::function<bool(const std::string& path, std::string_view bytes)>;

  /// A corrupt file is set aside, and the storage starts empty.
  explicit Storage(std::string path, Write write = {});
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

  /// Waits until the values are in the file. False if it could not be written; the values then
  /// stay for the next attempt.
  bool flush();

private:
  class Writer;

  void set(std::string_view key, const Json& value);
  /// Gives the values to the writer, if they changed since it had them last.
  void handOver();

  std::string _path;
  Json _values;
  bool _changed = false;
  std::unique_ptr<Writer> _writer;
  Subscription _nextFlush;
};

inline Global<Storage> G_Storage{"G_Storage"};

}  // namespace vorla
