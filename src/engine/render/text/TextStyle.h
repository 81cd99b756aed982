#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace vorla {

enum class Face { Text, Bold, Title };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What becomes of a text that is too large for its box.
enum class Overflow {
  Wrap,      ///< breaks into lines; what is too tall runs over
  Shrink,    ///< gets smaller, down to a limit, and then ends in an ellipsis
  Ellipsis,  ///< ends in an ellipsis; a box without a height holds one line
};

struct TextStyle {
  float size = 32;
  Face face = Face::Text;
  Color color = WHITE;
  std::vector<Color> gradient;  ///< from the top of each line to its bottom, in place of `color`
  float outline = 0;
  Color outlineColor = BLACK;
  int outlineOpacity = OPAQUE;
  float letterSpacing = 0;
  float lineHeight = 1.3F;  ///< in multiples of `size`
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Center;
  Overflow overflow = Overflow::Wrap;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace vorla
