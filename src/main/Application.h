#pragma once

#include <functional>
#include <memory>

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "engine/Engine.h"

namespace vorla {

namespace host {
class Host;
}

/// Owns every process-wide object, from the engine up, so that a whole hall can start and end.
class Application {
public:
  /// The host is made once the engine stands.
  using HostFactory = std::function<std::unique_ptr<host::Host>()>;

  Application(const EngineOptions& engine, const Settings& settings, const HostFactory& makeHost,
              std::vector<GameRegistration> games);
  ~Application();

  /// Opens the first scene.
  void Start();

private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace vorla
