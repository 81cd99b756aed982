#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/TextStyle.h"

namespace vorla {

class Fonts;

/// A text broken into the lines that show, in design units.
struct TextLayout {
  struct Line {
    std::u32string characters;
    float width = 0;
  };

  std::vector<Line> lines;
  float fontSize = 0;  ///< below the style's when the text had to shrink
  Size size;
};

/// A side of `room` that is 0 has no limit.
TextLayout layOutText(std::string_view text, const TextStyle& style, Size room);

/// How far `character` moves the pen.
float advanceOf(char32_t character, const TextStyle& style, float fontSize);
float advanceOf(Fonts& fonts, char32_t character, const TextStyle& style, float fontSize);

/// Where something starts when it is aligned with `slack` to spare, from the left or the top.
float alignedOffset(Align align, float slack);
float alignedOffset(VerticalAlign align, float slack);

}  // namespace vorla
