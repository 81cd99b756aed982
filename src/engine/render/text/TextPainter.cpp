#include "engine/render/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/picture/ColorMix.h"
#include "engine/render/text/Fonts.h"

namespace vorla {
namespace {

/// In multiples of the font size.
constexpr float BASELINE_BELOW_MIDDLE = 0.38F;
constexpr float OVERHANG = 0.12F;

int rounded(float value) {
  return static_cast<int>(std::lround(value));
}

Color gradientAt(const std::vector<Color>& stops, float fraction) {
  const float position = std::clamp(fraction, 0.0F, 1.0F) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  return mix(stops[index], stops[std::min(index + 1, stops.size() - 1)],
             position - std::floor(position));
}

class Painter {
public:
  Painter(const TextLayout& layout, const TextStyle& style, float scale)
      : _layout(layout),
        _style(style),
        _scale(scale),
        _margin(textMargin(layout, style, scale)),
        _bitmap(rounded(layout.size.width * scale) + 2 * _margin,
                rounded(layout.size.height * scale) + 2 * _margin) {}

  Bitmap paint() && {
    if (_style.outline > 0) {
      renderLetters();
      paintLines(std::max(1, rounded(_style.outline * _scale)), {_style.outlineColor});
      _bitmap.fade(_style.outlineOpacity);
    }
    paintLines(0, _style.gradient.empty() ? std::vector{_style.color} : _style.gradient);
    return std::move(_bitmap);
  }

private:
  float pixelSize() const { return std::max(1.0F, _layout.fontSize * _scale); }

  /// Ahead of the outline, so that the font need not switch between the two for every letter.
  void renderLetters() const {
    for (const TextLayout::Line& line : _layout.lines) {
      for (const char32_t character : line.characters) {
        G_Fonts->render(_style.face, character, rounded(pixelSize()), 0);
      }
    }
  }

  void paintLines(int outline, const std::vector<Color>& colors) {
    const float lineHeight = _layout.fontSize * _style.lineHeight;
    float baseline = lineHeight / 2 + _layout.fontSize * BASELINE_BELOW_MIDDLE;
    for (const TextLayout::Line& line : _layout.lines) {
      float pen = alignedOffset(_style.align, _layout.size.width - line.width);
      for (const char32_t character : line.characters) {
        stamp(G_Fonts->render(_style.face, character, rounded(pixelSize()), outline),
              _margin + rounded(pen * _scale), _margin + rounded(baseline * _scale), colors);
        pen += advanceOf(character, _style, _layout.fontSize);
      }
      baseline += lineHeight;
    }
  }

  void stamp(const Glyph& glyph, int pen, int baseline, const std::vector<Color>& colors) {
    const int left = pen + glyph.left;
    const int top = baseline + glyph.top;
    for (int y = std::max(0, -top); y < std::min(glyph.height, _bitmap.height() - top); ++y) {
      const float belowBaseline = static_cast<float>(glyph.top + y) / pixelSize();
      const Color color = gradientAt(colors, 0.5F + BASELINE_BELOW_MIDDLE + belowBaseline);
      for (int x = std::max(0, -left); x < std::min(glyph.width, _bitmap.width() - left); ++x) {
        const int coverage = glyph.coverage[y * glyph.width + x];
        if (coverage == 0) continue;
        Pixel& pixel = _bitmap.at(left + x, top + y);
        pixel = Pixel::of(color, coverage).over(pixel);
      }
    }
  }

  const TextLayout& _layout;
  const TextStyle& _style;
  float _scale;
  int _margin;
  Bitmap _bitmap;
};

}  // namespace

int textMargin(const TextLayout& layout, const TextStyle& style, float scale) {
  return rounded((style.outline + layout.fontSize * OVERHANG) * scale) + 1;
}

Bitmap paintText(const TextLayout& layout, const TextStyle& style, float scale) {
  return Painter(layout, style, scale).paint();
}

}  // namespace vorla
