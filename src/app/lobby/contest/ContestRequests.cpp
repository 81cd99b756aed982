/*
 * Wraps the room's id in a JSON object with the single field "roomId".
 */
#include "app/lobby/contest/ContestRequests.h"

#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void SendRoomRequest(VorlaCommand code, RoomId room) {
  G_VorlaNetworkMgr->SendMsg(code, Json::object({{"roomId", room}}));
}

}  // namespace vorla
