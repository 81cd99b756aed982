/*
 * Fills the box from the wait info given at construction, then animates the number of entrants. On
 * showing, the bar climbs to the base number in steps of two percent. After that, if a change time
 * is given, GrowFrom adds a random amount at a time until max_num is reached.
 */
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZSignInWaiting.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::int64_t FULL = 100;
constexpr int FILL_STEP = 2;  ///< percent
constexpr Seconds FILL_STEP_TIME = 0.01;

}  // namespace

void VorlaMsgBoxDDZSignInWaiting::OnCreate() {
  AddStagesLayout("csb_vl_ddz_sign_up_waiting.csb");
  find<Label>("Text_title")->setText(_info.title);
  find<Label>("Text_needed")->setText(std::to_string(_info.max_player_num));
  find<Label>("Text_wait")->setText(_info.wait_time);
  find<Label>("Text_duration")->setText(_info.duration);
  find<Label>("Text_playing")->setText(_info.playing_player_num);
  ReloadRecordListView(_info.list);
}

void VorlaMsgBoxDDZSignInWaiting::OnShow() {
  const int entrants = _info.entrants.player_base_num;
  const int steps = PercentOf(entrants) / FILL_STEP;
  // Bar and number both follow the stepped percentage. For 45 entrants in a field of 60, PercentOf
  // gives 75 and steps is 37; at a progress of 0.5 the bar stands at 18 * 2 = 36 and the number at
  // 36 * 60 / 100 = 21.
  const auto fill = [this, steps](double progress) {
    const int percent = static_cast<int>(steps * progress) * FILL_STEP;
    ShowProgress(std::int64_t{percent} * _info.max_player_num / FULL, percent);
  };
  runAction(act::sequence(act::tween(steps * FILL_STEP_TIME, fill), act::call([this, entrants] {
                            // Rounding can end the fill short, at 74 percent and 44 entrants in
                            // that example, so the exact figures are written before growth starts
                            // from them.
                            ShowEntrants(entrants);
                            GrowFrom(entrants);
                          })));
}

void VorlaMsgBoxDDZSignInWaiting::GrowFrom(std::int64_t count) {
  if (!_info.entrants.change_time) return;
  // Each wait sets the next one until the maximum is reached. From 45, a step of 8 with a maximum
  // of 50 grows to 53, shows 50 and sets no further wait.
  after(*_info.entrants.change_time, [this, count] {
    const EntrantDrift& drift = _info.entrants;
    const std::int64_t grown = count + G_Random->between(drift.leastStep, drift.greatestStep);
    ShowEntrants(std::min<std::int64_t>(grown, drift.max_num));
    if (grown < drift.max_num) GrowFrom(grown);
  });
}

void VorlaMsgBoxDDZSignInWaiting::ShowEntrants(std::int64_t count) {
  ShowProgress(count, PercentOf(count));
}

void VorlaMsgBoxDDZSignInWaiting::ShowProgress(std::int64_t count, int percent) {
  find<DigitLabel>("AtlasLabel_entrants")->setText(std::to_string(count));
  find<ProgressBar>("Progress_entrants")->setPercent(static_cast<float>(percent));
}

int VorlaMsgBoxDDZSignInWaiting::PercentOf(std::int64_t count) const {
  const std::int64_t field = _info.max_player_num;
  // An empty field gives 0 instead of a division by zero. A count above the field is held to it,
  // so 70 in a field of 60 fills the bar to 100 percent while the label still says 70.
  if (field <= 0) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, field) * FULL / field);
}

}  // namespace vorla
