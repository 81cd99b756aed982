/*
 * Turns a turn's length and time left into a ring percentage, and a percentage into a colour and a
 * spark position; the clamped times are its whole state.
 */
#include "app/dezhou/lobby/table/models/TurnClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorla::dz {
namespace {

std::uint8_t Mix(int from, int to, double factor) {
  return static_cast<std::uint8_t>(std::floor(from + (to - from) * std::clamp(factor, 0.0, 1.0)));
}

}  // namespace

// _left is clamped against _length, so _length must stay declared first.
TurnClock::TurnClock(std::optional<double> length, std::optional<double> left)
    : _length(length && *length > 0 ? *length : DEFAULT_LENGTH),
      _left(std::clamp(left.value_or(_length), 0.0, _length)) {}

double TurnClock::StartPercent() const {
  return std::clamp(std::floor(_left / _length * 100), 0.0, 100.0);
}

Color TurnClock::ColourAt(double percent) {
  const double elapsed = (100 - std::clamp(percent, 0.0, 100.0)) / 100;
  // At 75 percent a quarter has gone, which gives {127, 227, 0}.
  if (elapsed < 0.5) return {Mix(0, 255, 2 * elapsed), Mix(255, 200, 2 * elapsed), 0};
  const double factor = (elapsed - 0.5) / 0.5;
  return {255, Mix(200, 0, factor), 0};
}

Vec2 TurnClock::SparkAt(double percent, float radius) {
  // 50 percent gives 360 - 3.6 * 49 = 183.6 degrees, measured from the y axis.
  const double degrees =
      std::clamp(360 - 3.6 * std::max(std::clamp(percent, 0.0, 100.0) - 1, 0.0), 1.0, 360.0);
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(radius * std::sin(radians)),
          static_cast<float>(radius * std::cos(radians))};
}

}  // namespace vorla::dz
