/*
 * Counts each timer down in whole frames and calls it when the count reaches zero. The list owns
 * the timers while subscriptions hold weak links, so cancelling merely clears a flag and `step`
 * removes the entry later.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace vorla {

struct Scheduler::Timer : Link {
  Callback callback;
  std::int64_t period = 1;
  std::int64_t framesLeft = 1;
  bool repeats = false;
};

Subscription Scheduler::every(Seconds period, Callback callback) {
  return add(period, true, std::move(callback));
}

Subscription Scheduler::after(Seconds delay, Callback callback) {
  return add(delay, false, std::move(callback));
}

Subscription Scheduler::everyFrame(Callback callback) {
  return every(FRAME_TIME, std::move(callback));
}

Subscription Scheduler::add(Seconds period, bool repeats, Callback callback) {
  const auto frames = std::max<std::int64_t>(1, framesIn(period));
  _timers.push_back(
      std::make_shared<Timer>(Timer{{}, std::move(callback), frames, frames, repeats}));
  return Subscription(_timers.back());
}

void Scheduler::step() {
  // Callbacks only ever append, and what they add starts counting with the next frame.
  for (std::size_t index = 0, count = _timers.size(); index < count; ++index) {
    // The timer lives on the heap, so this reference survives when a callback makes the list grow.
    Timer& timer = *_timers[index];
    if (!timer.active || --timer.framesLeft > 0) continue;
    timer.framesLeft = timer.period;
    // Set before the call, so that a repeating timer can cancel itself inside its callback.
    timer.active = timer.repeats;
    guarded(timer.callback);
  }
  std::erase_if(_timers, [](const auto& timer) { return !timer->active; });
}

std::optional<std::int64_t> Scheduler::idleFrames() const {
  std::optional<std::int64_t> idle;
  for (const auto& timer : _timers) {
    // A timer with 3 frames left fires in the third step, after 2 idle ones.
    if (timer->active && (!idle || timer->framesLeft - 1 < *idle)) idle = timer->framesLeft - 1;
  }
  return idle;
}

}  // namespace vorla
