#pragma once

namespace vorla {

/// Bends an animation's progress. The default is linear.
struct Ease {
  enum class Curve { Linear, In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut };

  Curve curve = Curve::Linear;
  float rate = 2;  ///< the power of In, Out and InOut

  static constexpr Ease in(float rate = 2) { return {Curve::In, rate}; }
  static constexpr Ease out(float rate = 2) { return {Curve::Out, rate}; }
  static constexpr Ease inOut(float rate = 2) { return {Curve::InOut, rate}; }
  static constexpr Ease sineIn() { return {Curve::SineIn}; }
  static constexpr Ease sineOut() { return {Curve::SineOut}; }
  static constexpr Ease sineInOut() { return {Curve::SineInOut}; }
  static constexpr Ease backIn() { return {Curve::BackIn}; }
  static constexpr Ease backOut() { return {Curve::BackOut}; }

  /// Exactly 0 at 0 and 1 at 1.
  float operator()(float progress) const;
};

}  // namespace vorla
