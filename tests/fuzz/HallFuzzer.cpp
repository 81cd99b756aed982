// The hall's frame reader, and every data part behind it.

#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/items/VorlaItemData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"
#include "app/lobby/userdata/messages/VorlaMailData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/scene/Director.h"
#include "fuzz/support/DataLayer.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/HallScript.h"

namespace vorla::test {
namespace {

/// Long enough for the rooms' and the notices' timers to fire.
constexpr int FRAMES_AFTERWARDS = FRAMES_PER_SECOND + 1;

}  // namespace

void fuzz(std::string_view input) {
  const DataLayer hall;
  VorlaAllData& data = *G_VorlaAllData;
  playHallScript(input, {&data.GetRoomData(), &data.GetUserData(), &data.GetMailData(),
                         &data.GetItemData(), &data.GetDDZData(), &data.GetSGJData()});

  for (int frame = 0; frame < FRAMES_AFTERWARDS; ++frame) {
    G_Director->step();
  }
  const NoticeQueue& notices = G_VorlaAllData->GetUserData().GetNotices();
  check(notices.GetDisplayMsg().size() <= NoticeQueue::MAX_LINES, "the notice queue is capped");
}

}  // namespace vorla::test
