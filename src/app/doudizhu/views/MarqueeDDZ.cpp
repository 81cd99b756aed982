/*
 * Hands the stored Doudizhu notices to the base ticker when constructed, and sends the request for
 * them once created.
 */
#include "app/doudizhu/views/MarqueeDDZ.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"

namespace vorla::ddz {

MarqueeDDZ::MarqueeDDZ() : Marquee(G_VorlaAllData->GetDDZData().GetNotices()) {}

void MarqueeDDZ::OnCreate() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::DDZ_MARQUEE);
}

}  // namespace vorla::ddz
