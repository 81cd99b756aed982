#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/events/Signal.h"

namespace vorla {

class Mixer;

/// Names one playing of an effect. No value is used twice, so a stale one stops nothing.
enum class EffectHandle : std::int32_t { None };

/// One piece of music and any number of effects, by their names on the search path. A missing
/// sound is a fault, with or without a device.
class Audio {
public:
  enum class Output { Device, Silent };

  struct Played {
    std::string name;
    bool loops = false;
    EffectHandle effect = EffectHandle::None;  ///< none for music
  };

  explicit Audio(Output output);
  ~Audio();

  void playMusic(std::string_view name, bool loop = true);
  void stopMusic();

  /// Holds the music where it is, until it is resumed, replaced or stopped.
  void pauseMusic();
  void resumeMusic();
  bool isMusicPaused() const { return _musicPaused; }

  /// The music that was last started; empty once it has been stopped.
  const std::string& music() const { return _music; }

  void preloadEffect(std::string_view name);
  EffectHandle playEffect(std::string_view name, bool loop = false);
  void stopEffect(EffectHandle effect);
  void stopAllEffects();

  /// Volumes run from 0 to 1.
  void setMusicVolume(double volume);
  void setEffectsVolume(double volume);
  double musicVolume() const { return _musicVolume; }
  double effectsVolume() const { return _effectsVolume; }

  Signal<Played> played;
  Signal<EffectHandle> effectStopped;  ///< none when all were stopped

private:
  std::unique_ptr<Mixer> _mixer;
  std::string _music;
  bool _musicPaused = false;
  double _musicVolume = 1;
  double _effectsVolume = 1;
  std::int32_t _effectCount = 0;
};

inline Global<Audio> G_Audio{"G_Audio"};

}  // namespace vorla
