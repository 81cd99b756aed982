/*
 * Runs the start-up steps in order: it recovers the update store, builds the search path, starts
 * analytics on iOS and hands over to the update scene.
 */
#include "main/Entry.h"

#include "app/lobby/common/ResourceFolders.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/config/ChannelConfig.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/views/update/UpdateScene.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "host/update/Staging.h"

namespace vorla {
namespace {

void StartAnalytics() {
  const int id = G_Settings->VORLA_CHANNEL_ID;
  // An id without a channel name, say 12, is sent as the text "12".
  G_Host->analytics().start(G_Settings->analyticsAppKey,
                            ChannelName(id).value_or(std::to_string(id)));
}

}  // namespace

void RunEntryScript() {
  host::Staging::recover(UpdateStorePath());
  BuildSearchPath(G_VorlaGames->ResourceFolders());
  if (G_Settings->IsIos()) StartAnalytics();
  G_Director->replaceScene(create<UpdateScene>());
}

}  // namespace vorla
