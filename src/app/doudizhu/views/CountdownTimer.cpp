/*
 * Shows a clock whose number, warning and expiry all come from one Countdown. That is made last in
 * OnCreate, after the nodes its hooks write to, and until then time() answers with the starting
 * seconds.
 */
#include "app/doudizhu/views/CountdownTimer.h"

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/layout/Layout.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr int WARNING_SECONDS = 5;
constexpr Color WARNING_COLOR = Color::hex(0xD3202A);

}  // namespace

// A clock that starts inside the warning time stays silent: a start of 5 seconds sets
// _notNeedSound, a start of 6 does not.
CountdownTimer::CountdownTimer(int seconds, std::function<void()> onExpire)
    : _time(seconds), _notNeedSound(seconds <= WARNING_SECONDS), _onExpire(std::move(onExpire)) {}

void CountdownTimer::OnCreate() {
  const auto clock = addChild(loadLayout("table/clock"));
  _background = clock->find("background");
  _labelLeftTime = clock->find<Label>("labelLeftTime");
  _labelLeftTime->setText(std::to_string(_time));
  _clockAni = clock->addChild(CreateCSBNodeWithAnimation("csb_ddz_clock.csb"));
  PauseTimeLine(*_clockAni);
  _clockAni->setVisible(false);
  _countdown.emplace(
      *this, _time, WARNING_SECONDS,
      Countdown::Hooks{
          .onSecond = [this](int left) { _labelLeftTime->setText(std::to_string(left)); },
          .onWarning = [this] { warn(); },
          .onExpire = _onExpire,
      });
}

void CountdownTimer::onExit() {
  // The warning sound loops, so it has to be stopped here or it would outlast the clock.
  if (_timerSound != EffectHandle::None) G_Audio->stopEffect(_timerSound);
}

void CountdownTimer::warn() {
  _background->setVisible(false);
  _clockAni->setVisible(true);
  ResumeTimeline(*_clockAni, Playback::Loop);
  _labelLeftTime->setTextColor(WARNING_COLOR);
  if (!_notNeedSound) _timerSound = AudioHelper::playEffect("ddz_timer", /*loop=*/true);
}

}  // namespace vorla::ddz
