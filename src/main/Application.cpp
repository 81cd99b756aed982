/*
 * Builds the process-wide objects in a fixed order and takes them down in reverse. The constructor
 * makes the parts first, then registers the features and the games, so that Start can run the
 * entry script with both in place. The destructor clears the director before the parts go.
 */
#include "main/Application.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/network/VorlaHttpRequest.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/views/MyApp.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "main/Entry.h"
#include "main/Features.h"

namespace vorla {

/// Each part may use those above it, from its construction to its end.
struct Application::Parts {
  // Member order, not the order of this list, decides construction, so a part moved below is built
  // at another time.
  Parts(const EngineOptions& options, const Settings& values, const HostFactory& makeHost,
        std::vector<GameRegistration> list)
      : engine(options),
        settings(G_Settings, values),
        host(G_Host, makeHost()),
        games(G_VorlaGames, std::move(list)) {}

  // Declared first, so it is destroyed last.
  Engine engine;
  Published<Settings> settings;
  Published<host::Host> host;

  Published<VorlaHttpRequest> httpRequest{G_VorlaHttpRequest};
  Published<VorlaNetworkMgr> hallConnection{G_VorlaNetworkMgr};
  Published<GameNetworker> gameConnection{G_GameNetworker};
  Published<VorlaAllData> data{G_VorlaAllData};
  Published<VorlaGames> games;

  Published<VorlaModuleDefine> modules{G_VorlaModuleDefine};
  Published<VorlaMsgBoxDefine> boxes{G_VorlaMsgBoxDefine};
  Published<MyApp> myApp{app};
};

Application::Application(const EngineOptions& engine, const Settings& settings,
                         const HostFactory& makeHost, std::vector<GameRegistration> games)
    : _parts(std::make_unique<Parts>(engine, settings, makeHost, std::move(games))) {
  RegisterFeatures();
  _parts->games->Register();
}

// This body runs before _parts is released, so the parts are still alive while the director
// clears.
Application::~Application() {
  // Screens use every part on their way out.
  G_Director->clear();
}

void Application::Start() {
  RunEntryScript();
}

}  // namespace vorla
