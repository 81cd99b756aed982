#pragma once

#include <optional>

namespace vorla {

/// All that decides how a widget looks.
struct WidgetState {
  bool focused = false;
  bool selected = false;
  bool pressed = false;
  bool disabled = false;

  friend bool operator==(WidgetState, WidgetState) = default;
};

/// A value with variants for the states of a widget.
template <class T>
struct ByState {
  T normal = {};
  std::optional<T> focused = {};
  std::optional<T> selected = {};
  std::optional<T> pressed = {};
  std::optional<T> disabled = {};

  bool varies() const { return focused || selected || pressed || disabled; }

  const T& in(WidgetState state) const {
    if (state.disabled && disabled) return *disabled;
    if (state.pressed && pressed) return *pressed;
    if (state.selected && selected) return *selected;
    if (state.focused && focused) return *focused;
    return normal;
  }
};

}  // namespace vorla
