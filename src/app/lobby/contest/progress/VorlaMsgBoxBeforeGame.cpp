/*
 * Names the coming contest over a running countdown.
 */
#include "app/lobby/contest/progress/VorlaMsgBoxBeforeGame.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxBeforeGame::OnCreate() {
  // Loads the layout in which the label below is found.
  AddCountdownLayout("csb_vl_game_before_tips.csb");
  find<Label>("Text_room_name")->setText(_roomName);
  AddButton(*this, "Button_confirm", [this] { Close(); });
}

void VorlaMsgBoxBeforeGame::OnShow() {
  // Starts the timer; without this call the count would stand still.
  VorlaMsgBoxCountdown::OnShow();
  DispatchCustomEvent(VorlaEvent::CLOSE_VIDEO);
}

}  // namespace vorla
