/*
 * Runs a turn's radial timer frame by frame. Tick adds up the frames, turns the elapsed time into
 * a percentage of the clock's start, and sets the ring, its colour and the spark to match; at half
 * it starts the sounds, and at zero it calls back once. CountdownTimerOtherDZ wraps such a ring
 * and removes itself on that call.
 */
#include "app/dezhou/lobby/table/views/TurnRingDZ.h"

#include "app/dezhou/common/AudioDZ.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace vorla::dz {
namespace {

/// The rings of the turn clocks are baked as a line whose pixels that are not wholly clear lie
/// from 0.74 to 0.94 of the radius of the circle inscribed in the picture. The band keeps more
/// than two pixels clear of them, for filtering.
constexpr float BAND_INNER = 0.7F;
constexpr float BAND_OUTER = 0.97F;

}  // namespace

TurnRingDZ::TurnRingDZ(std::string picture, TurnClock clock, std::function<void()> pastHalf,
                       std::function<void()> expired)
    : _picture(std::move(picture)),
      _clock(clock),
      _pastHalf(std::move(pastHalf)),
      _expired(std::move(expired)) {}

void TurnRingDZ::OnCreate() {
  setAnchor(ANCHOR_CENTER);
  _ring = addChild(create<ProgressBar>(_picture, ProgressBar::Shape::Radial));
  _ring->setFlippedX(true);
  _ring->setBand(BAND_INNER, BAND_OUTER);
  _percent = _clock.StartPercent();
  _ring->setPercent(static_cast<float>(_percent));
  _ring->setColor(TurnClock::ColourAt(_percent));
  everyFrame([this] { Tick(); });
}

void TurnRingDZ::onEnter() {
  if (!_spark) {
    auto spark = create<ParticleEmitter>("dezhou/table/dz_light_time.plist");
    _spark = addChild(std::move(spark), 1);
  }
}

void TurnRingDZ::onExit() {
  if (_timerSound != EffectHandle::None) G_Audio->stopEffect(_timerSound);
  // The handle is reset so that a second exit does not stop the sound twice.
  _timerSound = EffectHandle::None;
}

void TurnRingDZ::Tick() {
  if (_done) return;
  _elapsed += FRAME_TIME;
  const double start = _clock.StartPercent();
  const double left = _clock.Left();
  // With 9 of 15 seconds left the ring starts at 60 percent; 3 seconds later it is at 60 * (1 - 3
  // / 9) = 40. Testing for 0 first avoids the division.
  _percent = left <= 0 ? 0 : std::max(0.0, start * (1 - _elapsed / left));
  _ring->setPercent(static_cast<float>(_percent));
  _ring->setColor(TurnClock::ColourAt(_percent));
  const float radius = _ring->size().width / 2 - 2;
  if (_spark) _spark->setPosition(TurnClock::SparkAt(_percent, radius));
  if (TurnClock::PastHalf(_percent)) {
    if (!_warned) {
      _warned = true;
      AudioDZ::playEffect(AudioDZ::Effect::warning);
      _timerSound = AudioDZ::playEffect(AudioDZ::Effect::timer, true);
    }
    // Unlike the sounds, the callback runs on every tick from half time on.
    if (_pastHalf) _pastHalf();
  }
  if (_percent <= 0) {
    // Set before the call, because the callback may remove this node; nothing after it may touch a
    // member.
    _done = true;
    if (_expired) _expired();
  }
}

CountdownTimerOtherDZ::CountdownTimerOtherDZ(std::optional<double> length,
                                             std::optional<double> left)
    : _clock(length, left) {}

void CountdownTimerOtherDZ::OnCreate() {
  setAnchor(ANCHOR_CENTER);
  addChild(create<TurnRingDZ>("dezhou/table/dz_timeleft_player_other.png", _clock, nullptr,
                              [this] { removeFromParent(); }));
}

}  // namespace vorla::dz
