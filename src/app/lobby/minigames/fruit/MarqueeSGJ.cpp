/*
 * Gives the base marquee the notices held in the user data, and requests SGJ_MARQUEE when the node
 * is created.
 */
#include "app/lobby/minigames/fruit/MarqueeSGJ.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"

namespace vorla {

MarqueeSGJ::MarqueeSGJ(bool /*isMobile*/) : Marquee(G_VorlaAllData->GetSGJData().GetNotices()) {}

void MarqueeSGJ::OnCreate() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::SGJ_MARQUEE);
}

}  // namespace vorla
