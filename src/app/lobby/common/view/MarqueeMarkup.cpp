#include "app/lobby/common/view/MarqueeMarkup.h"

#include "engine/core/Text.h"

namespace vorla {

std::vector<MarqueeSegment> ParseMarqueeMarkup(std::string_view content) {
  std::vector<MarqueeSegment> segments;
  for (const auto& segment : split(content, '&')) {
    const auto parts = split(segment, '|');
    if (parts.front().empty()) continue;
    segments.push_back({parts.front(), parts.size() == 2 ? ConvertHexToRGB(parts.back()) : WHITE});
  }
  return segments;
}

Color ConvertHexToRGB(std::string_view hex) {
  return Color::parse(hex).value_or(WHITE);
}

}  // namespace vorla
