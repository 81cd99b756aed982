#include "engine/Engine.h"

#include "engine/action/ActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Heap.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventBus.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutCache.h"
#include "engine/net/Http.h"
#include "engine/net/Sockets.h"
#include "engine/render/Display.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/text/Fonts.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"

namespace vorla {

/// Each part may use those above it, from its construction to its end.
struct Engine::Parts {
  EngineOptions options;

  Published<Clock> clock{G_Clock, options.steppedClock};
  Published<Random> random{G_Random, options.seed};
  Published<Scheduler> scheduler{G_Scheduler};
  Published<FileSystem> files{G_Files, options.resourceFolder, options.writableFolder};
  Published<Storage> storage{G_Storage, files->writablePath("storage.json")};
  Published<Audio> audio{G_Audio, options.silent ? Audio::Output::Silent : Audio::Output::Device};
  Published<Sockets> sockets{G_Sockets};
  Published<Http> http{G_Http};
  Published<EventBus> events{G_Events};
  Published<Input> input{G_Input};
  Published<Display> display{G_Display};
  Published<PictureCache> pictures{G_Pictures};
  Published<Fonts> fonts{G_Fonts};
  Published<LayoutCache> layouts{G_Layouts};
  Published<ActionManager> actions{G_Actions};
  Published<Director> director{G_Director};
};

Engine::Engine(const EngineOptions& options) {
  heap::shape();
  _parts.reset(new Parts{options});
}

Engine::~Engine() {
  _parts->director->clear();
}

}  // namespace vorla
