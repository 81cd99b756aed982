#pragma once

#include <map>

#include "engine/core/events/Subscription.h"
#include "engine/input/Listeners.h"

namespace vorla {

/// Passes presses and releases on in pairs, and repeats a held arrow at one pace for every device.
class HeldKeys {
public:
  /// `control` tells the physical keys and buttons apart.
  void press(int control, KeyCode code);
  void release(int control);
  void releaseAll();

private:
  std::map<int, KeyCode> _held;
  int _repeatingControl = 0;
  Subscription _repeat;
};

}  // namespace vorla
