#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace vorla::TouchTrigger {

inline constexpr Seconds KEY_TAP_DELAY = 0.1;

/// Taps where the control's centre is now. The tap reaches whatever lies there after the delay.
inline void triggerTouchWithDelay(const Node& control, Seconds delay = KEY_TAP_DELAY) {
  G_Input->tapAfter(delay, control.toWorld(control.size().center()));
}

/// A key presses an on-screen control as a tap would, so that both run the same handler; a control
/// that has gone meanwhile is not pressed.
template <class Control>
void click(const Handle<Control>& control, Seconds delay = KEY_TAP_DELAY) {
  if (control) triggerTouchWithDelay(*control, delay);
}

}  // namespace vorla::TouchTrigger
