// The hall's frame reader, and every data part behind it.

#include <array>

#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/items/VorlaItemData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"
#include "app/lobby/userdata/messages/VorlaMailData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/scene/Director.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Script.h"

namespace vorla::test {
namespace {

/// Long enough for the rooms' and the notices' timers to fire.
constexpr int FRAMES_AFTERWARDS = FRAMES_PER_SECOND + 1;

std::string encode(std::uint32_t code, const std::string& body) {
  return HallFrame{VorlaCommand{code}, body}.Encode();
}

void offer(const HallFrame& frame) {
  VorlaAllData& data = *G_VorlaAllData;
  const Json reply = Json::parse(frame.body).value_or(Json());
  const std::array<NetworkDelegate*, 6> parts{&data.GetRoomData(), &data.GetUserData(),
                                              &data.GetMailData(), &data.GetItemData(),
                                              &data.GetDDZData(),  &data.GetSGJData()};
  for (NetworkDelegate* part : parts) {
    if (part->OnMessage(frame.code, reply)) return;
  }
}

}  // namespace

void fuzz(std::string_view input) {
  const DataLayer hall;
  HallFrameReader reader;
  playScript(input, encode, [&](std::string_view piece) {
    while (const auto frame = reader.Read(piece)) {
      offer(*frame);
    }
    check(piece.empty() || reader.IsBroken(), "a sound reader uses its piece up");
  });

  for (int frame = 0; frame < FRAMES_AFTERWARDS; ++frame) {
    G_Director->step();
  }
  const NoticeQueue& notices = G_VorlaAllData->GetUserData().GetNotices();
  check(notices.GetDisplayMsg().size() <= NoticeQueue::MAX_LINES, "the notice queue is capped");
}

}  // namespace vorla::test
