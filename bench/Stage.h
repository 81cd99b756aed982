#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/input/Listeners.h"
#include "engine/window/Window.h"
#include "main/Application.h"
#include "peers/GamePeers.h"
#include "peers/HallPeer.h"
#include "peers/WebPeer.h"

namespace vorla::bench {

/// What one frame cost. The time is the processor's, on the main thread, for input, update and
/// handing the scene over; presenting, where the pixels are filled, is left out.
struct FrameCost {
  double milliseconds = 0;
  /// Until the frame shows, and so with the rasteriser's threads, the waits for pictures and a
  /// busy machine.
  double wallMilliseconds = 0;
  bool drawn = false;
  int drawCalls = 0;
  std::int64_t textureBytes = 0;
  std::int64_t drawnPixels = 0;
};

/// The processor time of the whole process, every thread of it, and the time by the clock.
struct Usage {
  double cpuSeconds = 0;
  double wallSeconds = 0;

  static Usage now();
  Usage operator-(const Usage& earlier) const {
    return {cpuSeconds - earlier.cpuSeconds, wallSeconds - earlier.wallSeconds};
  }
};

/// The hall and the update server; with `Games::Played`, each game's stand-ins too. Hold'em's then
/// answers what it is asked and pushes only what the replay gives it, while the others play whole
/// rounds by themselves, as they do for the stand-in program.
struct Servers {
  enum class Games { None, Played };

  explicit Servers(Games played = Games::None);

  /// Polled each frame.
  std::vector<test::Peer*> peers();

  /// A game's stand-ins: `game<test::NiuniuPeers>()`.
  template <class Peers>
  Peers& game() const {
    for (const auto& peers : games) {
      if (auto* found = dynamic_cast<Peers*>(peers.get())) return *found;
    }
    throw Fault("the replay has no such stand-ins");
  }

  test::HallPeer hall;
  test::WebPeer web;
  std::vector<std::unique_ptr<test::GamePeers>> games;
};

/// The real application in a real window, whose frames pass as fast as they can.
class Stage {
public:
  /// Offline without servers.
  Stage(const std::string& resourceFolder, const std::string& dataFolder, Servers* servers);

  Window& window() { return _window; }
  Servers& servers() {
    expect(_servers != nullptr, "the replay plays offline");
    return *_servers;
  }

  void advance(Seconds duration);
  void advanceUntil(const std::function<bool()>& condition);

  /// Each takes one frame.
  void press(KeyCode key);
  void tap(Vec2 world);

  /// Draws only one in so many of the frames that ask for it, to get through long runs.
  void drawEvery(int frames) { _drawPeriod = frames; }

  /// Lets the frames pass at 60 a second, as the program's own loop does, rather than at once.
  void pace(bool paced);

  /// The frames since the last call.
  std::vector<FrameCost> takeFrames() { return std::exchange(_frames, {}); }

private:
  void runFrame(const std::function<void()>& input = {});

  Servers* _servers;
  Application _application;
  Window _window;
  std::vector<FrameCost> _frames;
  int _drawPeriod = 1;
  int _drawRequests = 0;
  bool _paced = false;
  std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace vorla::bench
