#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"

namespace vorla::dz {

/// The radial turn timer's arithmetic, shared by the action pad and the ring over a seat.
class TurnClock {
public:
  static constexpr Seconds DEFAULT_LENGTH = 15;

  /// A length of 0 or less, which the server never means, reads as the default; no time left
  /// means the whole turn.
  TurnClock(std::optional<double> length, std::optional<double> left);

  Seconds Length() const { return _length; }
  Seconds Left() const { return _left; }

  /// Where the ring starts, 0 to 100.
  double StartPercent() const;

  /// The ring's colour for its percentage: green, amber at half time, then red.
  static Color ColourAt(double percent);

  /// From half time on the warning sounds and the ticking starts.
  static bool PastHalf(double percent) { return (100 - percent) / 100 >= 0.5; }

  /// The spark's place on a ring of that radius, from the ring's centre.
  static Vec2 SparkAt(double percent, float radius);

private:
  Seconds _length;
  Seconds _left;
};

}  // namespace vorla::dz
