/*
 * Bends a progress between 0 and 1 along the chosen curve. Only the ease-in shapes are written
 * out; the out and in-out shapes are derived from them by mirroring.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace vorla {
namespace {

/// Gives a swing of a tenth past the end.
constexpr float OVERSHOOT = 1.70158F;

template <class Curve>
float reversed(Curve curve, float t) {
  return 1 - curve(1 - t);
}

template <class Curve>
float inThenOut(Curve curve, float t) {
  // With a power of 2, a progress of 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float sine(float t) {
  return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float back(float t) {
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

}  // namespace

float Ease::operator()(float progress) const {
  // The ends skip the curves, so rounding in `pow` or `cos` cannot spoil the exact 0 and 1.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const auto power = [this](float t) { return std::pow(t, rate); };
  switch (curve) {
    case Curve::In: return power(progress);
    case Curve::Out: return reversed(power, progress);
    case Curve::InOut: return inThenOut(power, progress);
    case Curve::SineIn: return sine(progress);
    case Curve::SineOut: return reversed(sine, progress);
    case Curve::SineInOut: return inThenOut(sine, progress);
    case Curve::BackIn: return back(progress);
    case Curve::BackOut: return reversed(back, progress);
    case Curve::Linear: break;
  }
  return progress;
}

}  // namespace vorla
