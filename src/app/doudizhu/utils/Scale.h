#pragma once

#include <type_traits>

namespace vorla::ddz {

/// Cards are ranked on three scales that agree from the three to the two and differ in the jokers.
/// Each is an enum of its own, so they cannot be mixed; this gives them steps and distances.
template <class T>
inline constexpr bool IS_SCALE = false;

template <class T>
concept Scale = std::is_enum_v<T> && IS_SCALE<T>;

template <Scale T>
constexpr T operator+(T value, int steps) {
  return static_cast<T>(static_cast<int>(value) + steps);
}

template <Scale T>
constexpr T operator-(T value, int steps) {
  return value + -steps;
}

template <Scale T>
constexpr int operator-(T high, T low) {
  return static_cast<int>(high) - static_cast<int>(low);
}

}  // namespace vorla::ddz
