/*
 * Runs a one-second timer that updates the number until it passes 0.
 */
#include "app/lobby/contest/progress/VorlaMsgBoxCountdown.h"

#include "engine/render/text/DigitLabel.h"

namespace vorla {

void VorlaMsgBoxCountdown::AddCountdownLayout(std::string_view file) {
  expect(_seconds >= 0, "a countdown cannot start below zero");
  AddLayout(file);
  ShowSeconds();
}

void VorlaMsgBoxCountdown::OnShow() {
  _timer = every(1, [this] { Tick(); });
}

// From 2 it shows 1, then 0, and the third tick gives -1, which stops the timer and reports the
// end.
void VorlaMsgBoxCountdown::Tick() {
  if (--_seconds >= 0) return ShowSeconds();
  _timer.cancel();
  OnTimeCounterOver();
}

void VorlaMsgBoxCountdown::ShowSeconds() {
  find<DigitLabel>("AtlasLabel_time")->setText(std::to_string(_seconds));
}

}  // namespace vorla
