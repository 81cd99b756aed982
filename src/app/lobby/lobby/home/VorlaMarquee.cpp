/*
 * Gives the base ticker the notices kept in the user data and asks the server for the marquee on
 * creation.
 */
#include "app/lobby/lobby/home/VorlaMarquee.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"

namespace vorla {

VorlaMarquee::VorlaMarquee() : Marquee(G_VorlaAllData->GetUserData().GetNotices()) {}

void VorlaMarquee::OnCreate() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::MARQUEE);
}

}  // namespace vorla
