#include "app/dezhou/lobby/table/models/DealerLines.h"

#include <array>
#include <utility>

namespace vorla::dz {
namespace {

constexpr std::array<std::pair<const char*, int>, 30> LINES{{
    {"不要停，再来—再来嘛", 3},
    {"不要走嘛", 2},
    {"感觉自己萌萌哒", 3},
    {"给老板请安啦", 2},
    {"还要还要嘛", 3},
    {"好幸福", 2},
    {"就知道你会对我好", 2},
    {"就知道你喜欢我", 3},
    {"老板吉祥", 2},
    {"离不开您呢", 2},
    {"么么哒", 2},
    {"你好棒哦", 2},
    {"你好慷慨", 2},
    {"你真是酷毙了", 2},
    {"您真大方", 2},
    {"您真是财气过人", 3},
    {"陪我嘛", 2},
    {"(*@ο@*) 哇～太厉害了", 3},
    {"晚上一起宵夜吗", 2},
    {"为您效劳", 2},
    {"我好喜欢你哦", 2},
    {"我就中意你这样的", 2},
    {"我在这里等你哦", 2},
    {"谢老板打赏", 3},
    {"幸运女神保护你", 3},
    {"要宠我", 2},
    {"再多点儿再多点儿嘛", 3},
    {"再来一次嘛", 2},
    {"祝您财运亨通", 3},
    {"祝您天降鸿福", 3},
}};

}  // namespace

std::optional<DealerLine> DelearchatSpeak(std::optional<std::int64_t> number) {
  const std::int64_t n = number.value_or(1);
  if (n < 1 || n > static_cast<std::int64_t>(LINES.size())) return std::nullopt;
  const auto& [text, seconds] = LINES[static_cast<std::size_t>(n - 1)];
  return DealerLine{.sound = "dezhou/sound/delearchat/delearchat" + std::to_string(n) + ".mp3",
                    .text = text,
                    .time = static_cast<Seconds>(seconds)};
}

}  // namespace vorla::dz
