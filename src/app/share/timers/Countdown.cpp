/*
 * Drives the count and its hooks from a timer that repeats each second.
 */
#include "app/share/timers/Countdown.h"

namespace vorla {

Countdown::Countdown(Node& owner, int seconds, int warnAt, Hooks hooks)
    : _left(seconds), _warnAt(warnAt), _hooks(std::move(hooks)) {
  if (_left > 0) _ticking = owner.every(1, [this] { tick(); });
}

void Countdown::tick() {
  // A count of 2 reports 1, then 0, and expires on the third tick.
  if (_left == 0) {
    _ticking.cancel();
    if (_hooks.onExpire) _hooks.onExpire();
    return;
  }
  --_left;
  if (_hooks.onSecond) _hooks.onSecond(_left);
  if (_left <= _warnAt && !_warned) {
    _warned = true;
    if (_hooks.onWarning) _hooks.onWarning();
  }
}

}  // namespace vorla
