#include "engine/Engine.h"

#include "engine/action/ActionManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventBus.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace vorla {

/// Each part may use those above it, from its construction to its end.
struct Engine::Parts {
  EngineOptions options;

  Published<Clock> clock{G_Clock, options.steppedClock};
  Published<Random> random{G_Random, options.seed};
  Published<Scheduler> scheduler{G_Scheduler};
  Published<EventBus> events{G_Events};
  Published<Input> input{G_Input};
  Published<ActionManager> actions{G_Actions};
  Published<Director> director{G_Director};
};

Engine::Engine(const EngineOptions& options) : _parts(new Parts{options}) {}

Engine::~Engine() {
  _parts->director->clear();
}

}  // namespace vorla
