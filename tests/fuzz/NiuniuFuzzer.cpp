// Niuniu's router and every record behind it, for any code of the hall connection.

#include "app/niuniu/userdata/NNData.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/HallScript.h"

namespace vorla::test {

void fuzz(std::string_view input) {
  const DataLayer hall;
  nn::NNData& niuniu = nn::GetNNData();
  playHallScript(input, {&niuniu});
  check(niuniu.GetNotices().GetDisplayMsg().size() <= NoticeQueue::MAX_LINES,
        "the notice queue is capped");
}

}  // namespace vorla::test
