/*
 * Keeps one replaceable way out of the table for the whole process and falls back to a module
 * change to the lobby.
 */
#include "app/doudizhu/helpers/WaysOut.h"

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla::ddz {
namespace {

// A local static is built at its first use, so `setWayOut` works however early it is called.
std::function<void()>& wayOut() {
  static std::function<void()> theWayOut;
  return theWayOut;
}

}  // namespace

void setWayOut(std::function<void()> way) {
  wayOut() = std::move(way);
}

bool hasWayOut() {
  return static_cast<bool>(wayOut());
}

void returnToLobby() {
  if (wayOut()) return wayOut()();
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZ);
}

void leaveRedEnvelopeRoom() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::EXIT_RED_ENVELOPE_DDZ);
  returnToLobby();
}

}  // namespace vorla::ddz
