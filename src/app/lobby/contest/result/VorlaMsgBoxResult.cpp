/*
 * Gives the result boxes their shared frame: the layout with its Back button and rank, the
 * nickname, the applause and two ways of leaving. Leaving after a sign-up dispatches
 * CLICK_HALL_DDZ, while going back calls AskForNewPlayersWheel; both then close the box.
 */
#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/mainmgr/NewPlayer.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla {

void VorlaMsgBoxResult::AddResultLayout(std::string_view file) {
  AddLayout(file);
  find<Widget>("Button_back")->onClick([this] { OnBackClick(); });
  // A derived box may call ShowRank again to replace this number, as the classic prize box does.
  ShowRank(_result.myRank);
}

void VorlaMsgBoxResult::ShowRank(int rank) {
  find<DigitLabel>("AtlasLabel_rank")->setText(std::to_string(rank));
}

void VorlaMsgBoxResult::LeaveForRoomList() {
  DispatchCustomEvent(VorlaEvent::CLICK_HALL_DDZ);
  Close();
}

const std::string& VorlaMsgBoxResult::Nickname() {
  return G_VorlaAllData->GetUserData().GetUserInfo().nickname;
}

void VorlaMsgBoxResult::Applaud() {
  G_Audio->playEffect("win_applause.mp3");
}

void VorlaMsgBoxResult::OnKeypadBack() {
  PlayClickSound();
  OnBackClick();
}

void VorlaMsgBoxResult::OnBackClick() {
  AskForNewPlayersWheel();
  Close();
}

}  // namespace vorla
