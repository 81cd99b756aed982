#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Plays a particle effect from its origin. Particles stay where they were born when the emitter
/// or its parents move on, which makes a trail.
class ParticleEmitter : public Node {
public:
  explicit ParticleEmitter(std::string_view effect);

  std::size_t particleCount() const { return _particles.size(); }

  void draw(Canvas& canvas, const Paint& paint) override;

protected:
  void OnCreate() override;

private:
  struct Particle {
    Vec2 birthplace;  ///< of the emitter, in the world
    Vec2 offset;
    Vec2 velocity;
    float spin = 0;
    float life = 0;
    float age = 0;
  };

  void step();
  void emit();
  float pick(ParticleEffect::Range range);

  ParticleEffect _effect;
  Random _random;  ///< its own, so that the game's chance does not depend on how long it plays
  std::vector<Particle> _particles;
  float _elapsed = 0;
  float _owed = 0;
  Ticket _ticking;
};

}  // namespace vorla
