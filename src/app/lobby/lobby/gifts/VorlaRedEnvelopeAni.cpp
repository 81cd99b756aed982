/*
 * Drops envelope sprites in three waves and removes itself some time after the last one. Entering
 * the scene creates the first envelope; after that the frame update creates the next when it is
 * due and pushes the falling ones. createAni also moves the wave counters on, which sets the pace
 * of the envelopes that follow.
 */
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

using Waves = std::array<int, 3>;

constexpr Waves LIGHT_RAIN{8, 4, 2};
constexpr Waves STEADY_RAIN{20, 10, 5};
constexpr Waves HEAVY_RAIN{30, 20, 10};
constexpr double LIGHT_RAIN_LIMIT = 10;
constexpr double STEADY_RAIN_LIMIT = 50;

constexpr Seconds WAVE_TIME = 0.5;
constexpr Seconds FLIP_TIME = 0.2;
constexpr Seconds PUSH_TIME = 1;
constexpr Seconds LINGER_TIME = 3;

constexpr float START_SPEED = 70;
constexpr float GRAVITY = 30;
constexpr int LOWEST_START = 1280;
constexpr int HIGHEST_START = 1330;
constexpr float GROUND = -200;
constexpr int SMALLEST_PERCENT = 60;

// A missing number gives steady rain, but zero or less gives heavy rain. So 10 yields waves of 8,
// 4 and 2, 11 yields 20, 10 and 5, and 51 yields 30, 20 and 10.
Waves wavesFor(std::optional<double> number) {
  if (!number) return STEADY_RAIN;
  if (*number <= 0 || *number > STEADY_RAIN_LIMIT) return HEAVY_RAIN;
  return *number <= LIGHT_RAIN_LIMIT ? LIGHT_RAIN : STEADY_RAIN;
}

}  // namespace

VorlaRedEnvelopeAni::VorlaRedEnvelopeAni(std::optional<double> number, std::string front,
                                         std::string back)
    : _createScope(wavesFor(number)), _front(std::move(front)), _back(std::move(back)) {}

void VorlaRedEnvelopeAni::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  setZOrder(Z_ORDER);
  everyFrame([this] { update(); });
}

void VorlaRedEnvelopeAni::update() {
  ++_framesSinceCreation;
  // A wave's envelopes share half a second: with 20 of them, one is due every 0.025 seconds.
  // hasWavesLeft is tested first, because _wave ends one past the array.
  if (hasWavesLeft() && _framesSinceCreation >= framesIn(WAVE_TIME / _createScope[_wave])) {
    createAni();
  }
  // Each frame's push lasts a second, and the pushes add up.
  for (Envelope& envelope : _envelopes) {
    if (envelope.sprite->position().y < GROUND) continue;
    // This is the length of one push, starting at 70 and growing by 30 per second of frames.
    // Pushes overlap, so the sprite falls much faster than this figure.
    envelope.speed += GRAVITY * static_cast<float>(FRAME_TIME);
    envelope.sprite->runAction(act::moveBy(PUSH_TIME, {0, -envelope.speed}));
  }
}

void VorlaRedEnvelopeAni::createAni() {
  // Across the whole window, which may be wider than the design.
  const Rect window = G_Director->visibleRect();
  const float left = toLocal(window.origin).x;
  const int x =
      G_Random->between(static_cast<int>(left), static_cast<int>(left + window.size.width));
  const int y = G_Random->between(LOWEST_START, HIGHEST_START);
  const int percent = G_Random->between(SMALLEST_PERCENT, 100);

  const auto sprite = add<Sprite>(_front);
  sprite->setPosition({static_cast<float>(x), static_cast<float>(y)});
  sprite->setScale(static_cast<float>(percent) / 100);
  // At 60 percent size the opacity is 160/200, or 80 percent of full; at 100 percent it is full.
  sprite->setOpacity(OPAQUE * (100 + percent) / 200);  // the smaller, the farther and fainter
  flipAction(sprite);
  _envelopes.push_back({sprite, START_SPEED});

  _framesSinceCreation = 0;
  if (++_createdInWave < _createScope[_wave]) return;
  _createdInWave = 0;
  ++_wave;
  // Reached once the third wave is complete, leaving its envelopes three seconds to fall.
  if (!hasWavesLeft()) after(LINGER_TIME, [this] { removeFromParent(); });
}

void VorlaRedEnvelopeAni::flipAction(const Handle<Sprite>& envelope) const {
  const auto turnOver = [this, envelope] {
    envelope->setPicture(envelope->picture() == _front ? _back : _front);
  };
  envelope->runAction(act::forever(act::flip(FLIP_TIME, turnOver)));
}

}  // namespace vorla
