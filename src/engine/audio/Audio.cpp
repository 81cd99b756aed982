/*
 * Keeps the state of the music and the volumes, and hands the playing itself to a mixer that
 * exists only for device output. Names are resolved to paths first, and a missing sound is
 * reported and changes nothing. State and signals are updated with or without a mixer, so
 * listeners observe the same events in silence.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/Mixer.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

std::optional<std::string> findSound(std::string_view name) {
  auto path = G_Files->find(name);
  if (!path) reportFault(fmt::format("the sound \"{}\" is not on the search path", name));
  return path;
}

}  // namespace

Audio::Audio(Output output) {
  if (output == Output::Device) _mixer = std::make_unique<Mixer>();
}

// Defined here because destroying the `unique_ptr` needs the complete `Mixer`, which the header
// only declares.
Audio::~Audio() = default;

void Audio::playMusic(std::string_view name, bool loop) {
  const auto path = findSound(name);
  if (!path) return;
  _music = name;
  _musicPaused = false;
  if (_mixer) _mixer->playMusic(*path, loop);
  played.emit({_music, loop});
}

void Audio::stopMusic() {
  _music.clear();
  _musicPaused = false;
  if (_mixer) _mixer->stopMusic();
}

void Audio::pauseMusic() {
  if (_music.empty() || _musicPaused) return;
  _musicPaused = true;
  if (_mixer) _mixer->pauseMusic();
}

void Audio::resumeMusic() {
  // Stopping or replacing the music clears the flag, so a late resume does nothing.
  if (!_musicPaused) return;
  _musicPaused = false;
  if (_mixer) _mixer->resumeMusic();
}

void Audio::preloadEffect(std::string_view name) {
  const auto path = findSound(name);
  if (path && _mixer) _mixer->preloadEffect(*path);
}

EffectHandle Audio::playEffect(std::string_view name, bool loop) {
  const auto path = findSound(name);
  if (!path) return EffectHandle::None;
  // Incremented before use, so the first handle is 1 and 0 stays `None`.
  const EffectHandle effect{++_effectCount};
  if (_mixer) _mixer->playEffect(*path, loop, effect);
  played.emit({std::string(name), loop, effect});
  return effect;
}

void Audio::stopEffect(EffectHandle effect) {
  // Emitting `None` would tell listeners that all effects were stopped.
  if (effect == EffectHandle::None) return;
  if (_mixer) _mixer->stopEffect(effect);
  effectStopped.emit(effect);
}

void Audio::stopAllEffects() {
  if (_mixer) _mixer->stopAllEffects();
  effectStopped.emit(EffectHandle::None);
}

void Audio::setMusicVolume(double volume) {
  _musicVolume = std::clamp(volume, 0.0, 1.0);
  if (_mixer) _mixer->setMusicVolume(_musicVolume);
}

void Audio::setEffectsVolume(double volume) {
  _effectsVolume = std::clamp(volume, 0.0, 1.0);
  if (_mixer) _mixer->setEffectsVolume(_effectsVolume);
}

}  // namespace vorla
