/*
 * Holds input back for the opening, then blinks the continue sprite and accepts input. Keys and
 * touches both end in ContinueClick, which stops the tune begun by the preceding box, reports the
 * page and changes module.
 */
#include "app/lobby/lobby/introduce/VorlaMsgBoxGameIntroduceEnd.h"

#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"

namespace vorla {
namespace {

constexpr Seconds OPENING_TIME = 2.1667;
constexpr Seconds BLINK_STEP = 0.3;

}  // namespace

void VorlaMsgBoxGameIntroduceEnd::OnCreate() {
  _continueSprite = AddLayout("csb_vl_game_introduce_new_end.csb")->find("Sprite_continue");
}

void VorlaMsgBoxGameIntroduceEnd::OnShow() {
  after(OPENING_TIME, [this] {
    _touchEnable = true;
    // One blink lasts 0.9 seconds: 0.3 fading in, 0.3 held and 0.3 fading out.
    _continueSprite->runAction(act::forever(
        act::sequence(act::fadeIn(BLINK_STEP), act::delay(BLINK_STEP), act::fadeOut(BLINK_STEP))));
  });
}

void VorlaMsgBoxGameIntroduceEnd::ContinueClick() const {
  if (!_touchEnable) return;
  G_Audio->stopMusic();
  PlayMoveSound();
  G_VorlaAllData->GetTakeTokenActiion().ActionDisplayNewbee4();
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::LOGIN);
}

}  // namespace vorla
