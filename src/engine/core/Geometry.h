#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorla {

/// A point or an offset in design units; y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

  float length() const;
};

inline constexpr Vec2 ANCHOR_CENTER{0.5F, 0.5F};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
  Vec2 origin;  ///< the bottom-left corner
  Size size;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }

  /// Empty when the two do not overlap.
  Rect intersection(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;

  /// Nothing when the map flattens the plane, as a scale of 0 does.
  std::optional<Transform> inverse() const;

  /// First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  static constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }

  /// "RRGGBB", and nothing else.
  static std::optional<Color> parse(std::string_view digits);

  friend constexpr bool operator==(Color, Color) = default;

  /// One colour tinted by another.
  friend Color operator*(Color first, Color second);
};

inline constexpr Color WHITE = Color::hex(0xFFFFFF);
inline constexpr Color BLACK = Color::hex(0x000000);
inline constexpr int OPAQUE = 255;

}  // namespace vorla
