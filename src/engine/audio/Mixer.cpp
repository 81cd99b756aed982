#include "engine/audio/Mixer.h"

#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/EffectCache.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace vorla {
namespace {

/// SDL's subsystems must not start side by side, so the window goes first.
constexpr Seconds OPENING_DELAY = 0.1;

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 24;
constexpr int ANY_CHANNEL = -1;
constexpr int FOREVER = -1;

/// About half a minute of effects, which holds those of every game and of the lobby's boxes.
constexpr std::size_t MOST_EFFECT_BYTES = 4 << 20;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

bool isPlaying(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
    if (chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

class Mixer::Device {
public:
  Device() : _started(startAudio()) {
    _open = _started && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
    if (_open) {
      Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
      logInfo("playing without sound: {}", SDL_GetError());
    }
  }

  ~Device() {
    _music.reset();
    _effects.clear();
    if (_open) Mix_CloseAudio();
    Mix_Quit();
    if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL does this by itself only for the threads that it starts.
    SDL_TLSCleanup();
  }

  bool isOpen() const { return _open; }

  void playMusic(const std::string& path, bool loop) {
    // An earlier call's error stays behind; clear it so that a complaint names its own.
    SDL_ClearError();
    _music.reset(Mix_LoadMUS(path.c_str()));
    if (!_music || Mix_PlayMusic(_music.get(), loop ? FOREVER : 1) != 0) complainOf(path);
  }

  void stopMusic() { _music.reset(); }

  /// Null, after one complaint, if it cannot be read.
  Mix_Chunk* loadEffect(const std::string& path) {
    if (const Chunk* known = _effects.find(path)) return known->get();
    SDL_ClearError();
    Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk) complainOf(path);
    const std::size_t bytes = chunk ? chunk->alen : 0;
    return _effects.add(path, std::move(chunk), bytes).get();
  }

  /// When every channel is busy, the effect is dropped.
  void playEffect(const std::string& path, bool loop, EffectHandle effect) {
    Mix_Chunk* sound = loadEffect(path);
    if (!sound) return;
    const int channel = Mix_PlayChannel(ANY_CHANNEL, sound, loop ? FOREVER : 0);
    if (channel >= 0) _lastOnChannel.at(channel) = effect;
  }

  void stopEffect(EffectHandle effect) {
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
      if (_lastOnChannel.at(channel) == effect) Mix_HaltChannel(channel);
    }
  }

private:
  static bool startAudio() {
    SDL_ClearError();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }

  static void complainOf(const std::string& path) {
    logWarning("cannot play {}: {}", path, Mix_GetError());
  }

  bool _started;
  bool _open;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
  EffectCache<Chunk> _effects{MOST_EFFECT_BYTES,
                              [](const Chunk& chunk) { return isPlaying(chunk.get()); }};
  std::array<EffectHandle, CHANNEL_COUNT> _lastOnChannel{};
};

Mixer::Mixer() {
  // SDL learns the processor's features on first asking, unguarded. Were the device's thread the
  // first to ask while this one draws, one of them could keep a partial answer: without SSE2, SDL
  // finds no sample conversion, and every sound fails. So this thread asks first.
  SDL_SIMDGetAlignment();
  _opening = G_Scheduler->after(OPENING_DELAY, [this] {
    _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
  });
}

void Mixer::playMusic(const std::string& path, bool loop) {
  post([=](Device& device) { device.playMusic(path, loop); });
}

void Mixer::stopMusic() {
  post(&Device::stopMusic);
}

void Mixer::pauseMusic() {
  post([](Device&) { Mix_PauseMusic(); });
}

void Mixer::resumeMusic() {
  post([](Device&) { Mix_ResumeMusic(); });
}

void Mixer::setMusicVolume(double volume) {
  post([=](Device&) { Mix_VolumeMusic(mixerVolume(volume)); });
}

void Mixer::preloadEffect(const std::string& path) {
  post([=](Device& device) { device.loadEffect(path); });
}

void Mixer::playEffect(const std::string& path, bool loop, EffectHandle effect) {
  post([=](Device& device) { device.playEffect(path, loop, effect); });
}

void Mixer::stopEffect(EffectHandle effect) {
  post([=](Device& device) { device.stopEffect(effect); });
}

void Mixer::stopAllEffects() {
  post([](Device&) { Mix_HaltChannel(ANY_CHANNEL); });
}

void Mixer::setEffectsVolume(double volume) {
  post([=](Device&) { Mix_Volume(ANY_CHANNEL, mixerVolume(volume)); });
}

void Mixer::post(Command command) {
  const std::scoped_lock lock(_mutex);
  _commands.push_back(std::move(command));
  _posted.notify_one();
}

/// Empty once the thread is to stop and nothing is left to do.
Mixer::Command Mixer::nextCommand(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  if (!_posted.wait(lock, stop, [this] { return !_commands.empty(); })) return {};
  Command command = std::move(_commands.front());
  _commands.pop_front();
  return command;
}

void Mixer::serve(const std::stop_token& stop) {
  Device device;
  while (const Command command = nextCommand(stop)) {
    if (device.isOpen()) command(device);
  }
}

}  // namespace vorla
