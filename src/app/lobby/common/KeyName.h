#pragma once

#include <optional>

#include "engine/input/Listeners.h"

namespace vorla {

/// The seven keys of a remote control.
enum class KeyName { Back, Menu, Up, Down, Left, Right, Ok };

/// The fixed priority at which the hall and the start-up screens take keys.
inline constexpr int KEYPAD_PRIORITY = -10;

/// Nothing for a key that is none of the seven.
std::optional<KeyName> KeypadEventCodeConvert(KeyCode code);

}  // namespace vorla
