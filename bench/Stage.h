#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/window/Window.h"
#include "main/Application.h"
#include "peers/HallPeer.h"
#include "peers/WebPeer.h"

namespace vorla::bench {

/// What one frame cost. The time is the processor's, on the main thread, for input, update and
/// handing the scene over; presenting, where the pixels are filled, is left out.
struct FrameCost {
  double milliseconds = 0;
  double wallMilliseconds = 0;  ///< with the waits for pictures, and for a busy machine
  bool drawn = false;
  int drawCalls = 0;
  std::int64_t textureBytes = 0;
};

struct Servers {
  test::HallPeer hall;
  test::WebPeer web;
};

/// The real application in a real window, whose frames pass as fast as they can.
class Stage {
public:
  /// Offline without servers.
  Stage(const std::string& resourceFolder, const std::string& dataFolder, Servers* servers);

  Window& window() { return _window; }

  void advance(Seconds duration);
  void advanceUntil(const std::function<bool()>& condition);

  /// Each takes one frame.
  void press(KeyCode key);
  void tap(Vec2 world);

  /// Draws only one in so many of the frames that ask for it, to get through long runs.
  void drawEvery(int frames) { _drawPeriod = frames; }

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
};

}  // namespace vorla::bench
