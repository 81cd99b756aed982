/*
 * Cuts a scripted byte stream into hall frames and hands each to the data parts.
 */
#include "fuzz/support/HallScript.h"

#include <cstdint>
#include <string>

#include "app/lobby/network/HallFrame.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Script.h"

namespace vorla::test {
namespace {

std::string encode(std::uint32_t code, const std::string& body) {
  return HallFrame{VorlaCommand{code}, body}.Encode();
}

void offer(const HallFrame& frame, std::initializer_list<NetworkDelegate*> parts) {
  // A body that is no JSON is still offered, as an empty value.
  const Json reply = Json::parse(frame.body).value_or(Json());
  for (NetworkDelegate* part : parts) {
    if (part->OnMessage(frame.code, reply)) return;
  }
}

}  // namespace

void playHallScript(std::string_view input, std::initializer_list<NetworkDelegate*> parts) {
  // One reader serves all the pieces, so a frame may begin in one and end in another.
  HallFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    while (const auto frame = reader.Read(piece)) {
      offer(*frame, parts);
    }
    check(piece.empty() || reader.IsBroken(), "a sound reader uses its piece up");
  });
}

}  // namespace vorla::test
