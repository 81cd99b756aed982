// Hold'em's router and every record behind it: a frame of the hall or the game connection, for any
// code, reaches the decoder of that code's record.

#include "app/dezhou/userdata/DZData.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/HallScript.h"

namespace vorla::test {

void fuzz(std::string_view input) {
  const DataLayer hall;
  dz::DZData holdem;
  playHallScript(input, {&holdem});
  check(holdem.GetNotices().GetDisplayMsg().size() <= NoticeQueue::MAX_LINES,
        "the notice queue is capped");
}

}  // namespace vorla::test
