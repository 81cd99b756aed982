#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vorla {

/// Counts whole seconds down on its owner's timers, so that it ends with the owner. Each second
/// tells the time left; the warning comes once, at the first second at or below `warnAt`; the
/// expiry once, one second after 0. A count of 0 seconds or less stands still.
class Countdown {
public:
  struct Hooks {
    std::function<void(int left)> onSecond;
    std::function<void()> onWarning;
    std::function<void()> onExpire;
  };

  Countdown(Node& owner, int seconds, int warnAt, Hooks hooks);
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  int left() const { return _left; }
  bool hasWarned() const { return _warned; }
  void stop() { _ticking.cancel(); }

private:
  void tick();

  int _left;
  int _warnAt;
  bool _warned = false;
  Hooks _hooks;
  Ticket _ticking;
};

}  // namespace vorla
