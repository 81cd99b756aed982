#include "engine/window/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Director.h"
#include "engine/window/Window.h"

namespace vorla {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
constexpr std::int64_t LONGEST_SLEEP_FRAMES = FRAMES_PER_SECOND;

/// After a longer stall the game goes on from where it was, and does not race to catch up.
constexpr std::int64_t MOST_LATE_FRAMES = FRAMES_PER_SECOND / 2;

std::chrono::milliseconds timeUntil(Steady::time_point moment) {
  return std::chrono::ceil<std::chrono::milliseconds>(moment - Steady::now());
}

std::int64_t framesToSleep(const Window& window) {
  if (window.isStale()) return 0;
  return std::min(G_Director->idleFrames().value_or(LONGEST_SLEEP_FRAMES), LONGEST_SLEEP_FRAMES);
}

}  // namespace

void runMainLoop(Window& window) {
  Steady::time_point nextFrame = Steady::now();
  while (!G_Director->hasEnded()) {
    const std::int64_t idle = framesToSleep(window);
    if (idle > 0) window.waitForEvents(timeUntil(nextFrame + idle * FRAME));
    std::this_thread::sleep_until(nextFrame);

    // The frames that were slept through pass first, so that input acts on the present.
    const std::int64_t missed = (Steady::now() - nextFrame) / FRAME;
    nextFrame += (missed + 1) * FRAME;
    for (auto frames = std::min(missed, idle + MOST_LATE_FRAMES); frames > 0; --frames) {
      G_Director->step();
    }
    window.deliverEvents();
    G_Director->step();
    window.refresh();
  }
}

}  // namespace vorla
