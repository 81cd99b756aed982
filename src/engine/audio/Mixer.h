#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// The sound device. Opening it and decoding files can take many frames, so a thread of its own
/// carries out the calls, in their order. Without a device they do nothing.
class Mixer {
public:
  Mixer();

  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(double volume);

  void preloadEffect(const std::string& path);
  void playEffect(const std::string& path, bool loop, EffectHandle effect);
  void stopEffect(EffectHandle effect);
  void stopAllEffects();
  void setEffectsVolume(double volume);

private:
  class Device;
  using Command = std::function<void(Device&)>;

  void post(Command command);
  Command nextCommand(const std::stop_token& stop);
  void serve(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::deque<Command> _commands;
  std::jthread _thread;
  Subscription _opening;
};

}  // namespace vorla
