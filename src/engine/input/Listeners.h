#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace vorla {

/// The engine's key codes. Any other number may arrive too.
enum class KeyCode {
  Back = 6,
  Backspace = 7,
  Menu = 18,
  Left = 26,
  Right = 27,
  Up = 28,
  Down = 29,
  Enter = 35,
  RemoteLeft = 159,
  RemoteRight = 160,
  RemoteUp = 161,
  RemoteDown = 162,
  RemoteOk = 163,
  RemoteEnter = 164,
};

struct KeyListener {
  std::function<bool(KeyCode)> pressed;  ///< true keeps the press from later listeners
  std::function<void(KeyCode)> released;
};

/// In world coordinates.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

struct TouchListener {
  std::function<bool(const Touch&)> began;  ///< true claims the touch's moves and its end
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallows = true;  ///< a claimed touch is offered to no later listener
};

struct TextListener {
  std::function<void(std::string_view)> typed;
  std::function<void(std::string_view)> composing;  ///< the input method's unfinished text
  std::function<void()> erased;
};

}  // namespace vorla
