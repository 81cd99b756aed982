// Hold'em's router and every record behind it: a frame of the hall or the game connection, for any
// code, reaches the decoder of that code's record.

#include "app/dezhou/userdata/DZData.h"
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
  dz::DZData holdem;
  HallFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    while (const auto frame = reader.Read(piece)) {
      holdem.OnMessage(frame->code, Json::parse(frame->body).value_or(Json()));
    }
    check(piece.empty() || reader.IsBroken(), "a sound reader uses its piece up");
  });
  check(holdem.GetNotices().GetDisplayMsg().size() <= NoticeQueue::MAX_LINES,
        "the notice queue is capped");
}

}  // namespace vorla::test
