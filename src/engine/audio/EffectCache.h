#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace vorla {

/// Decoded effects by path, within a budget of bytes: an effect is decoded whole, at the rate and
/// in the channels of the device, and a game meets more of them the longer it runs. When one more
/// passes the budget, the one that was played longest ago goes, unless it is still playing.
template <class Sound>
class EffectCache {
public:
  using Playing = std::function<bool(const Sound&)>;

  EffectCache(std::size_t budget, Playing isPlaying)
      : _budget(budget), _isPlaying(std::move(isPlaying)) {}

  /// Null if it is not held.
  const Sound* find(const std::string& path) {
    const auto found = _effects.find(path);
    if (found == _effects.end()) return nullptr;
    found->second.lastPlayed = ++_plays;
    return &found->second.sound;
  }

  /// For a path that `find` does not know.
  const Sound& add(const std::string& path, Sound sound, std::size_t bytes) {
    const Held& added =
        _effects.try_emplace(path, Held{std::move(sound), bytes, ++_plays}).first->second;
    _bytes += bytes;
    while (_bytes > _budget && dropOldest(path)) {
    }
    return added.sound;
  }

  void clear() {
    _effects.clear();
    _bytes = 0;
  }

  std::size_t bytes() const { return _bytes; }
  bool holds(const std::string& path) const { return _effects.contains(path); }

private:
  struct Held {
    Sound sound;
    std::size_t bytes = 0;
    std::uint64_t lastPlayed = 0;
  };

  /// False when all but `kept` are playing.
  bool dropOldest(const std::string& kept) {
    auto oldest = _effects.end();
    for (auto held = _effects.begin(); held != _effects.end(); ++held) {
      if (held->first == kept || _isPlaying(held->second.sound)) continue;
      if (oldest == _effects.end() || held->second.lastPlayed < oldest->second.lastPlayed) {
        oldest = held;
      }
    }
    if (oldest == _effects.end()) return false;
    _bytes -= oldest->second.bytes;
    _effects.erase(oldest);
    return true;
  }

  std::size_t _budget;
  Playing _isPlaying;
  std::map<std::string, Held> _effects;
  std::size_t _bytes = 0;
  std::uint64_t _plays = 0;
};

}  // namespace vorla
