/*
 * Breaks a UTF-8 text into measured lines for a given room, shrinking the font or ending lines in
 * an ellipsis where the style asks for it. layOutText splits the text into paragraphs, then sets
 * them with a new Typesetter at each font size until they fit or the smallest size is reached and
 * the rest is cut. A text yields at least one line, on which the size computation in layoutOf
 * relies.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/text/Fonts.h"

namespace vorla {
namespace {

using Line = TextLayout::Line;

constexpr char32_t ELLIPSIS = U'…';
constexpr char32_t ASCII_END = 0x7F;
constexpr float SMALLEST_SHRINK = 0.6F;
constexpr float ROUNDING_SLACK = 0.01F;
constexpr std::u32string_view NEVER_FIRST = U"，。、；：？！）》】」』”’…％,.;:?!)]%";
constexpr std::u32string_view NEVER_LAST = U"（《【「『“‘([";

bool isInWord(char32_t character) {
  return character > U' ' && character < ASCII_END;
}

// Visible ASCII characters hold together as a word, so "ab" stays whole, while two Chinese
// characters may part wherever the punctuation lists do not forbid it.
bool mayBreakBetween(char32_t before, char32_t after) {
  if (NEVER_FIRST.find(after) != std::u32string_view::npos) return false;
  if (NEVER_LAST.find(before) != std::u32string_view::npos) return false;
  return !(isInWord(before) && isInWord(after));
}

std::vector<std::u32string> paragraphsOf(std::string_view text) {
  // Starting with one paragraph gives even an empty text its line. Control characters other than
  // newline and tab are dropped.
  std::vector<std::u32string> paragraphs(1);
  for (const char32_t character : decodeUtf8(text)) {
    if (character == U'\n') {
      paragraphs.emplace_back();
    } else if (character == U'\t') {
      paragraphs.back() += U' ';
    } else if (character >= U' ') {
      paragraphs.back() += character;
    }
  }
  return paragraphs;
}

/// Sets text at one font size.
class Typesetter {
public:
  Typesetter(const TextStyle& style, float fontSize, Size room)
      : _style(style), _fontSize(fontSize), _room(room) {}

  TextLayout set(const std::vector<std::u32string>& paragraphs) const {
    std::vector<Line> lines;
    for (const std::u32string& paragraph : paragraphs) {
      if (wraps()) {
        wrap(paragraph, lines);
      } else {
        lines.push_back(lineOf(paragraph));
      }
    }
    return layoutOf(std::move(lines));
  }

  bool fits(const TextLayout& layout) const {
    return fitsWidth(layout.size.width) && layout.lines.size() <= linesInRoom(layout);
  }

  TextLayout cut(TextLayout layout) const {
    // Asked before the resize, which would hide the loss.
    const bool losesLines = layout.lines.size() > linesInRoom(layout);
    layout.lines.resize(std::min(layout.lines.size(), linesInRoom(layout)));
    for (Line& line : layout.lines) {
      const bool isLast = &line == &layout.lines.back();
      if (!fitsWidth(line.width) || (losesLines && isLast)) line = withEllipsis(line);
    }
    return layoutOf(std::move(layout.lines));
  }

private:
  float lineHeight() const { return _fontSize * _style.lineHeight; }

  // Shrinking can turn wrapping on: with a line height of 1.3 and 100 units of room, two lines at
  // size 40 need 104 and stay unwrapped, but at size 38 they need 98.8 and wrap.
  bool wraps() const {
    if (_room.width <= 0) return false;
    return _style.overflow == Overflow::Wrap || _room.height >= 2 * lineHeight();
  }

  bool fitsWidth(float width) const {
    return _room.width <= 0 || width <= _room.width + ROUNDING_SLACK;
  }

  std::size_t linesInRoom(const TextLayout& layout) const {
    if (_room.height <= 0) return layout.lines.size();
    const float lines = (_room.height + ROUNDING_SLACK) / lineHeight();
    // One line stays even in a room lower than a line, so that cut never empties the layout.
    return std::max<std::size_t>(1, static_cast<std::size_t>(lines));
  }

  Line lineOf(std::u32string_view characters) const {
    // Each advance includes the spacing after its character, which the last one must not count:
    // three characters with spacing 2 add 6, less 2, for two gaps.
    float width = characters.empty() ? 0 : -_style.letterSpacing;
    for (const char32_t character : characters) {
      width += advanceOf(character, _style, _fontSize);
    }
    return {std::u32string(characters), width};
  }

  /// How many of the first characters fit on a line of which `taken` is used already.
  std::size_t fittingCount(std::u32string_view characters, float taken) const {
    float width = taken - _style.letterSpacing;
    for (std::size_t count = 0; count < characters.size(); ++count) {
      width += advanceOf(characters[count], _style, _fontSize);
      if (!fitsWidth(width)) return count;
    }
    return characters.size();
  }

  // Walks back from the first character that does not fit to the nearest allowed break. An
  // overlong word is split where the room ends, after at least one character, or wrap would never
  // finish.
  std::size_t breakPoint(std::u32string_view rest) const {
    const std::size_t fitting = fittingCount(rest, 0);
    if (fitting == rest.size()) return fitting;
    for (std::size_t point = fitting; point > 0; --point) {
      if (mayBreakBetween(rest[point - 1], rest[point])) return point;
    }
    return std::max<std::size_t>(fitting, 1);
  }

  void wrap(std::u32string_view rest, std::vector<Line>& lines) const {
    do {
      std::u32string_view line = rest.substr(0, breakPoint(rest));
      rest.remove_prefix(line.size());
      // Spaces at a break vanish from both sides, but those that end the paragraph stay. For a
      // line of spaces alone, npos + 1 wraps round to 0 and leaves it empty.
      if (!rest.empty()) line = line.substr(0, line.find_last_not_of(U' ') + 1);
      rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
      lines.push_back(lineOf(line));
    } while (!rest.empty());
  }

  Line withEllipsis(const Line& line) const {
    const std::size_t kept = fittingCount(line.characters, advanceOf(ELLIPSIS, _style, _fontSize));
    return lineOf(line.characters.substr(0, kept) + ELLIPSIS);
  }

  TextLayout layoutOf(std::vector<Line> lines) const {
    const float width = std::ranges::max_element(lines, {}, &Line::width)->width;
    const float height = lineHeight() * static_cast<float>(lines.size());
    return {std::move(lines), _fontSize, {width, height}};
  }

  const TextStyle& _style;
  float _fontSize;
  Size _room;
};

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Size room) {
  const std::vector<std::u32string> paragraphs = paragraphsOf(text);
  const bool shrinks = style.overflow == Overflow::Shrink;
  // Size 32 goes down in steps of 1 to 20, which is 19.2 rounded up. Without shrinking, the first
  // size is also the smallest, so a misfit is cut at once.
  const float smallest = shrinks ? std::ceil(style.size * SMALLEST_SHRINK) : style.size;
  for (float fontSize = style.size;; --fontSize) {
    const Typesetter typesetter(style, fontSize, room);
    TextLayout layout = typesetter.set(paragraphs);
    if (style.overflow == Overflow::Wrap || typesetter.fits(layout)) return layout;
    if (fontSize <= smallest) return typesetter.cut(std::move(layout));
  }
}

float advanceOf(char32_t character, const TextStyle& style, float fontSize) {
  return advanceOf(*G_Fonts, character, style, fontSize);
}

float advanceOf(Fonts& fonts, char32_t character, const TextStyle& style, float fontSize) {
  // Letter spacing is added unscaled, so it does not shrink with the font.
  return fonts.advance(style.face, character) * fontSize + style.letterSpacing;
}

float alignedOffset(Align align, float slack) {
  if (align == Align::Left) return 0;
  return align == Align::Center ? slack / 2 : slack;
}

float alignedOffset(VerticalAlign align, float slack) {
  if (align == VerticalAlign::Top) return 0;
  return align == VerticalAlign::Center ? slack / 2 : slack;
}

}  // namespace vorla
