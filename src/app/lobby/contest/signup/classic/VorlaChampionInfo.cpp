/*
 * Shows the fixed facts of a room and a count of entrants that can change while the tab exists.
 * The facts are set once from the stored room, and the count arrives through two events. Both are
 * subscribed to before the current number is requested, so that an answer finds its listener.
 * Offline, the count starts at OFFLINE_ENTRANTS.
 */
#include "app/lobby/contest/signup/classic/VorlaChampionInfo.h"

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

/// The two computer players.
constexpr int OFFLINE_ENTRANTS = 2;

// Rooms that open by people show a single number. For the others a maximum of 0 means no upper
// limit: a minimum of 3 gives 最少3人 with a maximum of 0, and 3 ~ 9人 with a maximum of 9.
std::string EntrantsNeeded(const ContestRoom& room) {
  if (room.open_type == OpenType::People) return fmt::format("{}人", room.open_min_number);
  if (room.open_max_number == 0) return fmt::format("最少{}人", room.open_min_number);
  return fmt::format("{} ~ {}人", room.open_min_number, room.open_max_number);
}

}  // namespace

void VorlaChampionInfo::OnCreate() {
  addCentered(CreateCSBNodeWithAnimation("csb_vl_champion_info.csb"));
  ShowFacts();
  if (G_Settings->GLOBAL_ISDANJI) ShowEntrants(OFFLINE_ENTRANTS);

  AddCustomEvent(*this, VorlaEvent::ROOM_CUR_PEOPLE_CHANGE,
                 [this](int count) { ShowEntrants(count); });
  AddCustomEvent(*this, VorlaEvent::ROOM_ENROLL_NUM, [this](const RoomEnrollment& enrollment) {
    // The event names its room, and counts for other rooms are dropped.
    if (enrollment.roomId == _room.id) ShowEntrants(enrollment.roomPlayerNumber);
  });
  SendRoomRequest(VorlaCommand::GET_ROOM_CUR_PEOPLE, _room.id);
}

void VorlaChampionInfo::ShowFacts() {
  // The deadline and the start time are read only for OpenType::Time; any other type gets the
  // fixed texts for no time limit and for starting when full.
  const bool timed = _room.open_type == OpenType::Time;
  find<Label>("Text_name")->setText(_room.name);
  find<Label>("Text_condition")->setText(_room.enroll_cost_desc);
  find<Label>("Text_period")
      ->setText(timed ? DateTimeText(_room.enroll_deadline_time) + " 之前" : "不限时");
  find<Label>("Text_start")->setText(timed ? DateTimeText(_room.start_time) : "人满即开");
  find<Label>("Text_needed")->setText(EntrantsNeeded(_room));
}

void VorlaChampionInfo::ShowEntrants(int count) {
  find<Label>("Text_entrants")->setText(std::to_string(count));
}

}  // namespace vorla
