/*
 * Moves particles by a fixed step in each frame and draws them from their age. The callback set up
 * in OnCreate first advances the living particles, then emits those that are due, and last removes
 * the expired ones. It cancels itself once emission is over and no particle is left.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/render/picture/ColorMix.h"

namespace vorla {
namespace {

constexpr auto STEP = static_cast<float>(FRAME_TIME);

Vec2 direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view effect)
    : _effect(ParticleEffect::load(effect)), _random(G_Random->next()) {}

void ParticleEmitter::OnCreate() {
  _ticking = everyFrame([this] { step(); });
}

void ParticleEmitter::step() {
  // Noted before the removal below, so that the frame in which the last particle goes is still
  // redrawn without it.
  const bool hadParticles = !_particles.empty();
  for (Particle& particle : _particles) {
    particle.age += STEP;
    particle.velocity = particle.velocity + _effect.gravity * STEP;
    particle.offset = particle.offset + particle.velocity * STEP;
  }
  _elapsed += STEP;
  if (_effect.duration < 0 || _elapsed <= _effect.duration) {
    // The fraction left over is carried to the next step. If a step adds 0.4, the third brings the
    // sum to 1.2, emits one particle and leaves 0.2.
    for (_owed += _effect.rate * STEP; _owed >= 1; --_owed) {
      emit();
    }
  } else if (_particles.empty()) {
    _ticking.cancel();
  }
  // Those that stay have an age below their life, so draw never divides by a life of 0 and its
  // progress stays under 1.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // The first that it gives off shows in this frame too.
  if (hadParticles || !_particles.empty()) markDirty();
}

void ParticleEmitter::emit() {
  const Vec2 spread = _effect.spread;
  // The order of the picks decides which random number goes to which property, so changing it
  // changes how a given seed plays.
  const Vec2 heading = direction(pick(_effect.angle));
  _particles.push_back({.birthplace = toWorld({}),
                        .offset = {pick({-spread.x, spread.x}), pick({-spread.y, spread.y})},
                        .velocity = heading * pick(_effect.speed),
                        .spin = pick(_effect.spin),
                        .life = pick(_effect.life)});
}

float ParticleEmitter::pick(ParticleEffect::Range range) {
  return std::lerp(range.low, range.high, static_cast<float>(_random.real()));
}

void ParticleEmitter::draw(Canvas& canvas, const Paint& paint) {
  for (const Particle& particle : _particles) {
    // Takes the emitter's present rotation and scale, but puts the birthplace in place of its
    // position.
    Transform emitter = paint.transform;
    emitter.tx = particle.birthplace.x;
    emitter.ty = particle.birthplace.y;
    const Vec2 turn = direction(particle.spin * particle.age);
    const Transform placed{turn.x, -turn.y, turn.y, turn.x, particle.offset.x, particle.offset.y};

    const float progress = particle.age / particle.life;
    const float side = std::lerp(_effect.startSize, _effect.endSize, progress);
    const Color color = paint.color * mix(_effect.startColor, _effect.endColor, progress);
    // Fades slowly at first: halfway through its life a particle still has 1 - 0.25, or 75 %, of
    // the opacity.
    const float opacity = static_cast<float>(paint.opacity) * (1 - progress * progress);
    canvas.draw(_effect.texture, {{-side / 2, -side / 2}, {side, side}},
                {emitter * placed, color, static_cast<int>(opacity)}, _effect.blend);
  }
}

}  // namespace vorla
