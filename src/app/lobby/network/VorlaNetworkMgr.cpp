/*
 * Sends to the hall server through Connection, or in offline mode straight to the responder. The
 * responder must be set before the first offline message.
 */
#include "app/lobby/network/VorlaNetworkMgr.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaEvent.h"

namespace vorla {

VorlaNetworkMgr::VorlaNetworkMgr()
    : Connection({.connected = VorlaEvent::CONNECT_SUCCESS, .closed = VorlaEvent::CONNECT_CLOSE}) {}

void VorlaNetworkMgr::SendMsg(VorlaCommand code, const Json& data, bool withEvent) {
  if (!G_Settings->GLOBAL_ISDANJI) return Connection::SendMsg(code, data, withEvent);
  expect(_offlineResponder != nullptr, "offline mode has no responder");
  // Bypasses Connection, so withEvent has no effect here: no SEND_MSG is raised and no reply
  // awaited.
  _offlineResponder->Answer(code, data);
}

void VorlaNetworkMgr::SetOfflineResponder(std::unique_ptr<OfflineResponder> responder) {
  _offlineResponder = std::move(responder);
}

}  // namespace vorla
