#include <gmock/gmock.h>

#include "app/lobby/common/view/MarqueeMarkup.h"

namespace vorla::test {
namespace {

TEST(MarqueeMarkup, ColoursOnlyWellFormedSegments) {
  const Color gold = Color::hex(0xFFD45E);
  const std::pair<std::string, std::vector<MarqueeSegment>> cases[] = {
      {"恭喜", {{"恭喜"}}},
      {"恭喜&小明|ffD45E&夺冠", {{"恭喜"}, {"小明", gold}, {"夺冠"}}},
      {"a|FFD45E|b", {{"a"}}},
      {"&a&&|FFD45E&b&", {{"a"}, {"b"}}},
      {"a|FFD45&b|FFD45G&c|&d|-FD45E", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"", {}},
      // What the ticker cannot show is left out before the segments are read.
      {std::string(1 << 20, '&').append("a"), {}},
      {"夺冠" + std::string(1 << 20, 'x'), {{"夺冠" + std::string(298, 'x') + "…"}}},
  };
  for (const auto& [content, segments] : cases) {
    EXPECT_EQ(ParseMarqueeMarkup(content), segments) << content;
  }
}

}  // namespace
}  // namespace vorla::test
