/*
 * Asks for the marquee notices as soon as the strip is created.
 */
#include "app/niuniu/controllers/NiuNiuBroadcast.h"

#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla::nn {

void NiuNiuBroadcast::OnCreate() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::MARQUEE);
}

}  // namespace vorla::nn
