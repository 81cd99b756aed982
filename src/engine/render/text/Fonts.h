#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Global.h"
#include "engine/render/text/TextStyle.h"

namespace vorla {

/// How much of each pixel a character covers, in rows from the top.
struct Glyph {
  int left = 0;  ///< from the pen
  int top = 0;   ///< from the baseline, downwards
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The typefaces, each opened when it is first needed. A character that the title face lacks
/// comes from the bold one.
class Fonts {
public:
  Fonts();
  ~Fonts();

  /// In multiples of the font size.
  float advance(Face face, char32_t character);

  /// With an `outline`, the band of that many pixels on either side of the character's edge.
  /// It is valid until the next call.
  const Glyph& render(Face face, char32_t character, int pixelSize, int outline);

private:
  class Typeface;

  Typeface& open(Face face);
  Typeface& typefaceFor(Face face, char32_t character);

  std::array<std::unique_ptr<Typeface>, 3> _typefaces;

  /// By face, character, size and outline. Clocks and counts come back to the same few.
  std::map<std::tuple<Face, char32_t, int, int>, Glyph> _glyphs;
  std::size_t _glyphBytes = 0;
};

inline Global<Fonts> G_Fonts{"G_Fonts"};

}  // namespace vorla
