/*
 * Holds the longer calculations on rectangles, affine maps and colours. Failures come back as an
 * empty optional or an empty rectangle, not as a fault.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorla {

float Vec2::length() const {
  return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

// Maps the centre and adds up the absolute reach of both sides, which spares mapping four corners.
// A quarter turn makes a 4 by 2 rectangle 2 by 4.
Rect Transform::apply(const Rect& rect) const {
  const auto [width, height] = rect.size;
  const Size size{std::abs(a * width) + std::abs(c * height),
                  std::abs(b * width) + std::abs(d * height)};
  return {apply(rect.center()) - size.center(), size};
}

std::optional<Transform> Transform::inverse() const {
  const float determinant = a * d - b * c;
  // Rejects zero, subnormal, infinite and NaN determinants, so the reciprocal below stays finite.
  if (!std::isnormal(determinant)) return std::nullopt;
  const float k = 1 / determinant;
  return Transform{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // The inner offset passes through the whole outer map, its translation included.
  const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
  return {.a = outer.a * inner.a + outer.c * inner.b,
          .b = outer.b * inner.a + outer.d * inner.b,
          .c = outer.a * inner.c + outer.c * inner.d,
          .d = outer.b * inner.c + outer.d * inner.d,
          .tx = origin.x,
          .ty = origin.y};
}

std::optional<Color> Color::parse(std::string_view digits) {
  constexpr std::size_t DIGITS = 6;
  constexpr int HEXADECIMAL = 16;
  if (digits.size() != DIGITS) return std::nullopt;
  std::uint32_t rgb = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, HEXADECIMAL);
  // Parsing stops at the first character that is no hexadecimal digit, so "12G456" ends early and
  // is refused.
  if (read.ptr != digits.data() + digits.size()) return std::nullopt;
  return hex(rgb);
}

Color operator*(Color first, Color second) {
  // 255 acts as 1 and leaves the other channel unchanged; 128 with 128 gives 64.
  const auto tint = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {tint(first.r, second.r), tint(first.g, second.g), tint(first.b, second.b)};
}

}  // namespace vorla
