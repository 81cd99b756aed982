/*
 * Runs the countdown as a chain of one-second calls on the clock's node, each handing the number
 * shown and the kind of clock to the next. Starting or hiding a clock first stops the node's
 * actions, so that no earlier chain runs on beside the new one, and puts the node back at its
 * rest, since a shake may have been cut off midway.
 */
#include "app/niuniu/views/NiuNiuClock.h"

#include <utility>

#include <fmt/format.h>

#include "app/niuniu/configs/AudioHelper.h"
#include "engine/action/Actions.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {

using namespace act;
namespace {

// The tick uses this tag and the shake the next one, so a new shake can stop the old one without
// ending the countdown.
constexpr int CLOCK_TAG = 17'011;
/// The betting clock shakes and reminds from here down.
constexpr int LAST_SECONDS = 5;

}  // namespace

NiuNiuClock::NiuNiuClock(Handle<Node> clock, std::function<void()> bettingTimeUp)
    : _clock(std::move(clock)),
      clockRest(_clock->position()),
      _bettingTimeUp(std::move(bettingTimeUp)) {}

void NiuNiuClock::ShowClock(int seconds) {
  _clock->setVisible(true);
  _clock->find<DigitLabel>("alb_countdown")->setText(fmt::format("{}", seconds));
}

void NiuNiuClock::HideClock() {
  _clock->stopAllActions();
  _clock->setPosition(clockRest);
  _clock->setVisible(false);
}

void NiuNiuClock::startBettingClock(int seconds) {
  _clock->stopAllActions();
  _clock->setPosition(clockRest);
  _clock->setVisible(seconds > 0);
  if (seconds > 0) ShowClock(seconds);
  ScheduleClockTick(seconds, true);
}

void NiuNiuClock::setCountdown(int seconds) {
  // Zero or less leaves a clock that is already running untouched, a betting clock included.
  if (seconds <= 0) return;
  _clock->stopAllActions();
  _clock->setPosition(clockRest);
  ShowClock(seconds);
  ScheduleClockTick(seconds, false);
}

void NiuNiuClock::ScheduleClockTick(int shown, bool betting) {
  _clock->after(
      1, [this, shown, betting] { ClockTick(shown - 1, betting); }, CLOCK_TAG);
}

void NiuNiuClock::ClockTick(int left, bool betting) {
  if (betting && left <= LAST_SECONDS) {
    shakeClock();
    AudioHelper::playEffect(AudioHelper::REMIND);
  }
  if (_clock->isVisible() && left > 0) {
    ShowClock(left);
    ScheduleClockTick(left, betting);
    return;
  }
  if (!betting) {
    if (left <= 0) _clock->setVisible(false);
    return;
  }
  // From 7, the seventh tick arrives here with 0 and closes the bets. If the clock is found hidden
  // at 3, the chain ends without closing them.
  if (left == 0) _bettingTimeUp();
}

void NiuNiuClock::shakeClock() {
  _clock->stopAction(CLOCK_TAG + 1);
  _clock->setPosition(clockRest);
  std::vector<ActionPtr> steps;
  // Seven moves of 0.05 seconds take 0.35, well within a tick, and the last returns to rest.
  for (const float dx : {-2.F, 2.F, -2.F, 2.F, -2.F, 2.F, 0.F}) {
    steps.push_back(moveTo(0.05, {clockRest.x + dx, clockRest.y}));
  }
  _clock->runAction(sequence(std::move(steps)), CLOCK_TAG + 1);
}

}  // namespace vorla::nn
