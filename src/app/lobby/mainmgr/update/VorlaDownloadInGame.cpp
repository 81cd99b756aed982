/*
 * Runs an UpdateModule as a child and, once that reports success, announces the room list and
 * leaves the scene. An error is only logged, and the node then stays where it is.
 */
#include "app/lobby/mainmgr/update/VorlaDownloadInGame.h"

#include "app/lobby/common/ResourceFolders.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/update/UpdateModule.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/core/Log.h"

namespace vorla {

void VorlaDownloadInGame::OnCreate() {
  const UpdateDelegate delegate{
      .OnSuccess = [this] { DownloadOver(); },
      .OnError = [](const std::string& text) { logWarning("in-game update: {}", text); }};
  add<UpdateModule>(UpdateModule::HALL_MANIFEST, UpdateStorePath(), delegate);
}

void VorlaDownloadInGame::DownloadOver() {
  // The event goes out first, because removal may end this node.
  DispatchCustomEvent(VorlaEvent::GET_ROOM_LIST, G_VorlaAllData->GetRoomData().GetDDZRoomList());
  removeFromParent();
}

}  // namespace vorla
