// Niuniu's router and every record behind it, for any code of the hall connection.

#include "app/niuniu/userdata/NNData.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Script.h"

namespace vorla::test {
namespace {

std::string encode(std::uint32_t code, const std::string& body) {
  return HallFrame{VorlaCommand{code}, body}.Encode();
}

}  // namespace

void fuzz(std::string_view input) {
  const DataLayer hall;
  nn::NNData& niuniu = nn::GetNNData();
  HallFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    while (const auto frame = reader.Read(piece)) {
      niuniu.OnMessage(frame->code, Json::parse(frame->body).value_or(Json()));
    }
    check(piece.empty() || reader.IsBroken(), "a sound reader uses its piece up");
  });
  check(niuniu.GetNotices().GetDisplayMsg().size() <= NoticeQueue::MAX_LINES,
        "the notice queue is capped");
}

}  // namespace vorla::test
