/*
 * Sets a text as a row of frames from a sheet. A new text or font rebuilds the list of glyphs and
 * the node's size at once, and drawing merely walks that list.
 */
#include "engine/render/text/DigitLabel.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/Canvas.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/picture/Sheet.h"

namespace vorla {

DigitLabel::DigitLabel(std::string_view font, std::string_view text) : _text(text) {
  setAnchor(ANCHOR_CENTER);
  // This makes the first layout too: `_font` is still null and the sheet is not, so the two
  // differ.
  setFont(font);
}

void DigitLabel::setText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  layOut();
}

void DigitLabel::setFont(std::string_view font) {
  const std::shared_ptr<const Sheet> sheet = G_Pictures->sheet(font);
  if (std::exchange(_font, sheet) != sheet) layOut();
}

void DigitLabel::layOut() {
  _glyphs.clear();
  Size extent;
  for (const char32_t character : decodeUtf8(_text)) {
    const auto glyph = _font->frames.find(encodeUtf8({&character, 1}));
    if (glyph == _font->frames.end()) continue;
    // Spacing goes between glyphs only: three of width 10 with a spacing of 2 make 34.
    extent.width += glyph->second.size().width + (_glyphs.empty() ? 0 : _font->spacing);
    extent.height = std::max(extent.height, glyph->second.size().height);
    _glyphs.push_back(glyph->second);
  }
  setSize(extent);
  markDirty();
}

void DigitLabel::draw(Canvas& canvas, const Paint& paint) {
  Vec2 pen;
  for (const Frame& glyph : _glyphs) {
    canvas.draw(glyph, {pen, glyph.size()}, paint);
    pen.x += glyph.size().width + _font->spacing;
  }
}

}  // namespace vorla
