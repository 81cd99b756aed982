#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace vorla {

struct MarqueeSegment {
  std::string text;
  Color color = WHITE;

  friend bool operator==(const MarqueeSegment&, const MarqueeSegment&) = default;
};

/// Reads a notice such as "恭喜&小明|FFD45E&夺冠". Segments without text are left out.
std::vector<MarqueeSegment> ParseMarqueeMarkup(std::string_view content);

/// White for anything but six hexadecimal digits.
Color ConvertHexToRGB(std::string_view hex);

}  // namespace vorla
