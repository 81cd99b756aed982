/*
 * Plays the countdown animation with a sound on each step, then runs the callback and removes
 * itself.
 */
#include "app/doudizhu/scenes/VorlaCountDownDDZ.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/audio/Audio.h"

namespace vorla::ddz {
namespace {

/// The layout's pictures keep the same beat.
constexpr Seconds STEP_TIME = 0.7;
constexpr int STEPS = 4;

}  // namespace

void VorlaCountDownDDZ::OnCreate() {
  addChild(CreateCSBNodeWithAnimation("csb_ddz_countdown.csb"));
  for (int step = 0; step < STEPS; ++step) {
    // The counting sound plays at 0, 0.7 and 1.4 seconds and the begin sound at 2.1; the countdown
    // ends one step later, at 2.8.
    const char* sound = step < STEPS - 1 ? "vl_time_counter.mp3" : "vl_time_begin.mp3";
    after(step * STEP_TIME, [sound] { G_Audio->playEffect(sound); });
  }
  after(STEPS * STEP_TIME, [this] { OnTimeCounterOver(); });
}

void VorlaCountDownDDZ::onEnter() {
  G_Audio->stopMusic();
}

void VorlaCountDownDDZ::OnTimeCounterOver() {
  _callback();
  removeFromParent();
}

}  // namespace vorla::ddz
