#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/input/Listeners.h"
#include "engine/window/Window.h"
#include "main/Application.h"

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
  /// Of those, each as often as it was filled.
  std::int64_t filledPixels = 0;
  /// By the clock: the step, handing the frame to the driver, and showing it.
  double stepMilliseconds = 0;
  double drawMilliseconds = 0;
  double presentMilliseconds = 0;
  /// Textures made in the frame, as pictures and texts that first show in it.
  std::int64_t texturesMade = 0;
  /// Since the replay began, by the clock.
  double atSeconds = 0;
  double startSeconds = 0;  ///< by the monotonic clock
  /// That the main thread was ready to run while the machine ran others.
  double readyMilliseconds = 0;
  /// What the main thread waited for the disk for.
  long pagesRead = 0;
  double kilobytesRead = 0;
  double kilobytesWritten = 0;
};

/// The processor time of the whole process, every thread of it, and the time by the clock. Of the
/// processor's, that of the main thread, which steps the scene and hands it to the driver, and
/// that of the software rasteriser's pool, which fills the pixels; the rest is the decoding,
/// painting and sound threads'.
struct Usage {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  double mainSeconds = 0;
  double rasteriserSeconds = 0;
  /// Left out of the others: what the replay spent asking the stand-ins, and looking at the scene
  /// to know when to go on.
  double askingSeconds = 0;
  double watchingSeconds = 0;
  /// How often the scheduler ran the main thread and the pool's threads: each time that one
  /// waited and was woken, or was put back after others ran.
  double mainWakes = 0;
  double rasteriserWakes = 0;

  static Usage now();
  Usage operator-(const Usage& earlier) const {
    return {cpuSeconds - earlier.cpuSeconds,       wallSeconds - earlier.wallSeconds,
            mainSeconds - earlier.mainSeconds,     rasteriserSeconds - earlier.rasteriserSeconds,
            askingSeconds - earlier.askingSeconds, watchingSeconds - earlier.watchingSeconds,
            mainWakes - earlier.mainWakes,         rasteriserWakes - earlier.rasteriserWakes};
  }
};

/// The real application in a real window, whose frames pass as fast as they can.
class Stage {
public:
  /// Offline without servers.
  Stage(const std::string& resourceFolder, const std::string& dataFolder, StandIns* standIns);

  Window& window() { return *_window; }
  StandIns& standIns() {
    expect(_standIns != nullptr, "the replay plays offline");
    return *_standIns;
  }

  /// What the program has used so far, less what the replay spent asking the stand-ins and
  /// watching the scene.
  Usage usage() const;

  void advance(Seconds duration);
  void advanceUntil(const std::function<bool()>& condition);
  /// Looks at the scene, as to know whose turn it is, and leaves the time that takes out of the
  /// program's.
  bool looks(const std::function<bool()>& condition);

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

  StandIns* _standIns;
  Application _application;
  std::unique_ptr<Window> _window;
  std::vector<FrameCost> _frames;
  int _drawPeriod = 1;
  int _drawRequests = 0;
  double _watchingSeconds = 0;
  bool _paced = false;
  std::chrono::steady_clock::time_point _nextFrame;
  std::int64_t _texturesMade = 0;
  double _startMilliseconds = 0;
};

}  // namespace vorla::bench
