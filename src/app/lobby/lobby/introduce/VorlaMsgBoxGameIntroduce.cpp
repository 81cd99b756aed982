/*
 * Runs the paged welcome. OnShow locks paging for the opening, mutes the music and starts a
 * per-frame fade; arrow buttons and arrow keys share the same two click methods. Going right from
 * the last page opens the closing box and leaves the tune playing, while OK stops it and changes
 * module at once.
 */
#include "app/lobby/lobby/introduce/VorlaMsgBoxGameIntroduce.h"

#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"

namespace vorla {
namespace {

constexpr Seconds OPENING_TIME = 4.3333;
constexpr Seconds SLIDE_TIME = 0.5;
constexpr Seconds MARK_TIME = 0.2;
// From 0 to full takes about 200 frames, roughly 3.3 seconds at 60 frames a second.
constexpr double VOLUME_PER_FRAME = 0.005;

/// What is reported when the player goes on from each page.
constexpr std::array PAGE_BEACONS{&VorlaTakeTokenAction::ActionDisplayNewbee1,
                                  &VorlaTakeTokenAction::ActionDisplayNewbee2,
                                  &VorlaTakeTokenAction::ActionDisplayNewbee3};
constexpr int PAGE_COUNT = PAGE_BEACONS.size();

}  // namespace

void VorlaMsgBoxGameIntroduce::OnCreate() {
  const auto layout = AddLayout("csb_vl_game_introduce_new.csb");
  _pages = layout->find("Node_pages");
  _leftButton = layout->find<Widget>("Button_left");
  _rightButton = layout->find<Widget>("Button_right");
  _leftButton->onClick([this] { OnLeftClick(); });
  _rightButton->onClick([this] { OnRightClick(); });
}

void VorlaMsgBoxGameIntroduce::OnShow() {
  EnableTouchInTime(OPENING_TIME);
  G_Audio->setMusicVolume(0);
  G_Audio->playMusic("vl_newbee.mp3");
  _musicSchedule = everyFrame([this] { RaiseVolume(); });
}

void VorlaMsgBoxGameIntroduce::EnableTouchInTime(Seconds delay) {
  _touchEnable = false;
  after(delay, [this] { _touchEnable = true; });
}

void VorlaMsgBoxGameIntroduce::RaiseVolume() {
  G_Audio->setMusicVolume(G_Audio->musicVolume() + VOLUME_PER_FRAME);
  if (G_Audio->musicVolume() >= 1) _musicSchedule.cancel();
}

// Ignores _touchEnable, so the player can skip even during the opening. Full volume is restored
// because the fade may still be halfway.
void VorlaMsgBoxGameIntroduce::OnKeypadConfirm() {
  G_Audio->stopMusic();
  G_Audio->setMusicVolume(1);
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::LOGIN);
}

void VorlaMsgBoxGameIntroduce::OnLeftClick() {
  // The left key also ends up here, so the page check is needed even while the left arrow is
  // hidden.
  if (!_touchEnable || _curIndex == 1) return;
  PlayMoveSound();
  TurnPage(-1, _leftButton);
}

void VorlaMsgBoxGameIntroduce::OnRightClick() {
  if (!_touchEnable) return;
  PlayMoveSound();
  // Pages count from 1 and the array from 0, so leaving page 1 reports element 0.
  std::invoke(PAGE_BEACONS.at(_curIndex - 1), G_VorlaAllData->GetTakeTokenActiion());
  if (_curIndex < PAGE_COUNT) return TurnPage(1, _rightButton);
  _rightButton->setHighlighted(true);
  OpenBox(BOX_TYPE::MB_GAME_INTRODUCE_END);
}

void VorlaMsgBoxGameIntroduce::TurnPage(int step, const Handle<Widget>& arrow) {
  _curIndex += step;
  // The lock lasts as long as the slide, so one relative move is not started on top of another.
  EnableTouchInTime(SLIDE_TIME);
  arrow->setHighlighted(true);
  after(MARK_TIME, [arrow] { arrow->setHighlighted(false); });
  _pages->runAction(
      act::moveBy(SLIDE_TIME, {-size().width * static_cast<float>(step), 0}, Ease::inOut()));
  _leftButton->setVisible(_curIndex > 1);
}

}  // namespace vorla
