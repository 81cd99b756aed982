/*
 * Finds a dealer's sound, bubble text and duration by number in a constant table. A row's position
 * is its number, counted from 1, so inserting or reordering rows changes which line a number
 * means.
 */
#include "app/dezhou/lobby/table/models/DealerLines.h"

#include <array>

namespace vorla::dz {
namespace {

// Plain pointers to literals let the table be constexpr; the strings are built only for the line
// that is looked up.
struct Line {
  const char* sound;
  const char* text;
  int seconds;
};

// The size is written out, so a surplus row fails to compile, but a missing one would leave null
// pointers at the end, from which no std::string may be built. Change the count together with the
// rows.
constexpr std::array<Line, 30> LINES{{
    {"dezhou/sound/delearchat/delearchat1.mp3", "不要停，再来—再来嘛", 3},
    {"dezhou/sound/delearchat/delearchat2.mp3", "不要走嘛", 2},
    {"dezhou/sound/delearchat/delearchat3.mp3", "感觉自己萌萌哒", 3},
    {"dezhou/sound/delearchat/delearchat4.mp3", "给老板请安啦", 2},
    {"dezhou/sound/delearchat/delearchat5.mp3", "还要还要嘛", 3},
    {"dezhou/sound/delearchat/delearchat6.mp3", "好幸福", 2},
    {"dezhou/sound/delearchat/delearchat7.mp3", "就知道你会对我好", 2},
    {"dezhou/sound/delearchat/delearchat8.mp3", "就知道你喜欢我", 3},
    {"dezhou/sound/delearchat/delearchat9.mp3", "老板吉祥", 2},
    {"dezhou/sound/delearchat/delearchat10.mp3", "离不开您呢", 2},
    {"dezhou/sound/delearchat/delearchat11.mp3", "么么哒", 2},
    {"dezhou/sound/delearchat/delearchat12.mp3", "你好棒哦", 2},
    {"dezhou/sound/delearchat/delearchat13.mp3", "你好慷慨", 2},
    {"dezhou/sound/delearchat/delearchat14.mp3", "你真是酷毙了", 2},
    {"dezhou/sound/delearchat/delearchat15.mp3", "您真大方", 2},
    {"dezhou/sound/delearchat/delearchat16.mp3", "您真是财气过人", 3},
    {"dezhou/sound/delearchat/delearchat17.mp3", "陪我嘛", 2},
    {"dezhou/sound/delearchat/delearchat18.mp3", "(*@ο@*) 哇～太厉害了", 3},
    {"dezhou/sound/delearchat/delearchat19.mp3", "晚上一起宵夜吗", 2},
    {"dezhou/sound/delearchat/delearchat20.mp3", "为您效劳", 2},
    {"dezhou/sound/delearchat/delearchat21.mp3", "我好喜欢你哦", 2},
    {"dezhou/sound/delearchat/delearchat22.mp3", "我就中意你这样的", 2},
    {"dezhou/sound/delearchat/delearchat23.mp3", "我在这里等你哦", 2},
    {"dezhou/sound/delearchat/delearchat24.mp3", "谢老板打赏", 3},
    {"dezhou/sound/delearchat/delearchat25.mp3", "幸运女神保护你", 3},
    {"dezhou/sound/delearchat/delearchat26.mp3", "要宠我", 2},
    {"dezhou/sound/delearchat/delearchat27.mp3", "再多点儿再多点儿嘛", 3},
    {"dezhou/sound/delearchat/delearchat28.mp3", "再来一次嘛", 2},
    {"dezhou/sound/delearchat/delearchat29.mp3", "祝您财运亨通", 3},
    {"dezhou/sound/delearchat/delearchat30.mp3", "祝您天降鸿福", 3},
}};

}  // namespace

std::optional<DealerLine> DelearchatSpeak(std::optional<std::int64_t> number) {
  const std::int64_t n = number.value_or(1);
  // The check comes before the cast to an unsigned index, where 0 - 1 would wrap to a huge value.
  // Number 1 reads index 0, 30 reads index 29, and 31 gives nothing.
  if (n < 1 || n > static_cast<std::int64_t>(LINES.size())) return std::nullopt;
  const Line& line = LINES[static_cast<std::size_t>(n - 1)];
  return DealerLine{
      .sound = line.sound, .text = line.text, .time = static_cast<Seconds>(line.seconds)};
}

}  // namespace vorla::dz
