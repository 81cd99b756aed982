#pragma once

#include <optional>

#include "engine/input/Listeners.h"

namespace vorla {

/// For SDL's key codes; a remote control is a keyboard with a few keys of its own.
std::optional<KeyCode> keyOfKeyboard(int key);

/// For SDL's game controller buttons.
std::optional<KeyCode> keyOfController(int button);

}  // namespace vorla
