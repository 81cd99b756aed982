/*
 * Requests the wheel from the server for users the settings mark as new, and does nothing for
 * others.
 */
#include "app/lobby/mainmgr/NewPlayer.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void AskForNewPlayersWheel() {
  if (!G_Settings->VORLA_IS_NEW_USER) return;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::ROTARY_TABLE, Json::object(), /*withEvent=*/false);
}

}  // namespace vorla
