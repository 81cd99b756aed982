#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace vorla {

/// Each part may use those above it, from its construction to its end.
struct Engine::Parts {
  EngineOptions options;

  Published<Clock> clock{G_Clock, options.steppedClock};
  Published<Random> random{G_Random, options.seed};
  Published<Scheduler> scheduler{G_Scheduler};
};

Engine::Engine(const EngineOptions& options) : _parts(new Parts{options}) {}

Engine::~Engine() = default;

}  // namespace vorla
