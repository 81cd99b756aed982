#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// Timers on the frame clock. A timer first fires after one period and at most once a frame.
/// Nodes use `Node::every` and `Node::after`; this is for objects outside the scene.
class Scheduler {
public:
  using Callback = std::function<void()>;

  [[nodiscard]] Subscription every(Seconds period, Callback callback);
  [[nodiscard]] Subscription after(Seconds delay, Callback callback);
  [[nodiscard]] Subscription everyFrame(Callback callback);

  /// Lets one frame pass.
  void step();

  /// How many frames will pass without any timer firing; nothing if there is no timer.
  std::optional<std::int64_t> idleFrames() const;

private:
  struct Timer;

  Subscription add(Seconds period, bool repeats, Callback callback);

  std::vector<std::shared_ptr<Timer>> _timers;
};

inline Global<Scheduler> G_Scheduler{"G_Scheduler"};

}  // namespace vorla
