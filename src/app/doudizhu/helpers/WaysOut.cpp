#include "app/doudizhu/helpers/WaysOut.h"

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla::ddz {

void returnToLobby() {
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZ);
}

void leaveRedEnvelopeRoom() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::EXIT_RED_ENVELOPE_DDZ);
  returnToLobby();
}

}  // namespace vorla::ddz
