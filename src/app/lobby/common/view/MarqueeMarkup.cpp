#include "app/lobby/common/view/MarqueeMarkup.h"

#include "engine/core/Text.h"

namespace vorla {

namespace {

/// A line of the ticker crosses the screen a few times at most; a notice of the hall is far
/// shorter. The rest of a longer one is left out before its segments are read.
constexpr std::size_t MOST_LETTERS = 300;

}  // namespace

std::vector<MarqueeSegment> ParseMarqueeMarkup(std::string_view content) {
  const std::string_view shown = leadingCharacters(content, MOST_LETTERS);
  std::vector<MarqueeSegment> segments;
  for (const auto& segment : split(shown, '&')) {
    const auto parts = split(segment, '|');
    if (parts.front().empty()) continue;
    segments.push_back({parts.front(), parts.size() == 2 ? ConvertHexToRGB(parts.back()) : WHITE});
  }
  if (shown.size() < content.size() && !segments.empty()) segments.back().text += "…";
  return segments;
}

Color ConvertHexToRGB(std::string_view hex) {
  return Color::parse(hex).value_or(WHITE);
}

}  // namespace vorla
