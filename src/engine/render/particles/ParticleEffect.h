#pragma once

#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/picture/Frame.h"

namespace vorla {

/// The recipe of a particle effect: a JSON file with these keys, "texture" and "additive".
/// Ranges and vectors are pairs, colours "#RRGGBB", and times seconds.
struct ParticleEffect {
  struct Range {
    float low = 0;
    float high = 0;
  };

  /// A missing or damaged file is reported as a fault, and emits nothing.
  static ParticleEffect load(std::string_view name);

  Frame texture;
  Blend blend = Blend::Normal;
  float rate = 0;      ///< particles a second
  float duration = 0;  ///< of the emission; negative is for ever
  Range life;
  Range speed;
  Range angle;  ///< degrees, anticlockwise from the right
  Range spin;   ///< degrees a second
  Vec2 spread;  ///< how far from the emitter a particle may be born
  Vec2 gravity;
  float startSize = 0;
  float endSize = 0;
  Color startColor;
  Color endColor;
};

}  // namespace vorla
