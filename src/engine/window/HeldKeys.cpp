/*
 * Turns the downs and ups of physical controls into paired key presses and releases, with `_held`
 * remembering which key each control pressed. One shared timer presses a held arrow again until
 * its control is released or another control goes down.
 */
#include "engine/window/HeldKeys.h"

#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"

namespace vorla {
namespace {

constexpr Seconds REPEAT_DELAY = 0.3;
constexpr Seconds REPEAT_PERIOD = 0.1;

bool isArrow(KeyCode code) {
  return code == KeyCode::Left || code == KeyCode::Right || code == KeyCode::Up ||
         code == KeyCode::Down;
}

}  // namespace

void HeldKeys::press(int control, KeyCode code) {
  // A control that is already down is ignored, so a second report neither presses again nor
  // restarts the repeat.
  if (!_held.emplace(control, code).second) return;
  _repeat.cancel();
  if (isArrow(code)) {
    _repeatingControl = control;
    _repeat = G_Scheduler->after(REPEAT_DELAY, [this, code] {
      _repeat = G_Scheduler->every(REPEAT_PERIOD, [code] { G_Input->pressKey(code); });
    });
  }
  G_Input->pressKey(code);
}

void HeldKeys::release(int control) {
  const auto released = _held.extract(control);
  if (!released) return;
  if (control == _repeatingControl) _repeat.cancel();
  G_Input->releaseKey(released.mapped());
}

void HeldKeys::releaseAll() {
  while (!_held.empty()) {
    release(_held.begin()->first);
  }
}

}  // namespace vorla
