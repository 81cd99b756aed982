/*
 * Confirms a sign-up with the room's name, its start and a count of entrants. The count begins
 * with the number passed in and then follows the enrolment events.
 */
#include "app/lobby/contest/signup/classic/VorlaMsgBoxSignInSuccess.h"

#include <fmt/core.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/contest/StartText.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"
#include "engine/render/text/Label.h"
#include "host/Host.h"

namespace vorla {

void VorlaMsgBoxSignInSuccess::OnCreate() {
  AddLayout("csb_vl_champion_sign_success.csb");
  find<Label>("Text_name")->setText(_room.name);
  find<Label>("Text_start")->setText(StartText(_room));
  ShowEntrants(_entrants);
  AddButton(*this, "Button_confirm", [this] { Close(); });

  AddCustomEvent(*this, VorlaEvent::ROOM_ENROLL_NUM, [this](const RoomEnrollment& enrollment) {
    // Counts for other rooms must not replace this room's.
    if (enrollment.roomId == _room.id) ShowEntrants(enrollment.roomPlayerNumber);
  });
  // Reported as the box is created, so each box counts as one sign-in.
  G_Host->analytics().event("signin");
}

void VorlaMsgBoxSignInSuccess::ShowEntrants(int count) {
  find<Label>("Text_entrants")->setText(std::to_string(count));
}

}  // namespace vorla
