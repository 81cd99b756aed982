#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace vorla {

/// The colour `fraction` of the way from one to the other.
inline Color mix(Color from, Color to, float fraction) {
  const auto channel = [fraction](float first, float last) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(first, last, fraction)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace vorla
