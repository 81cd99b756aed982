/*
 * Binds the player to the hub and watches over the connection by counting unanswered keep-alives.
 * The binding request repeats until its reply stops the repeats and asks for a game. After too
 * much silence the hall is connected again; its success event reconnects the hub, the hub's new
 * status asks the hall about a running game, and a yes clears the table and binds anew.
 */
#include "app/doudizhu/controllers/contest/ServerLink.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/services/HeartBeatRPCService.h"
#include "app/doudizhu/services/LoginRPCService.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"

namespace vorla::ddz {
namespace {

constexpr Seconds BINDING_PERIOD = 30;
constexpr Seconds HEART_BEAT_PERIOD = 8;
// The twelfth beat in a row without an answer exceeds this and reconnects, which is after about 12
// × 8 = 96 seconds of silence.
constexpr int MOST_UNANSWERED_BEATS = 11;

void sendBinding() {
  Table::send(
      LoginRPCService::bindingFD(G_PlayerDetailModel->uid, DdzSettings().DDZ_BIND_PASSWORD));
}

void reconnectHub() {
  G_RPCProxy->connect(G_VorlaAllData->GetUserData().GetDDZIP(), DdzSettings().doudizhuPort);
}

/// The table is built on a standing connection, so any that comes up now is a later one.
void handleNetworkStatusChanged(ConnectionState state) {
  if (state != ConnectionState::StateNormal) return;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHECK_IS_GAMEING_DDZ);
}

}  // namespace

ServerLink::ServerLink(Table& table, std::function<void()> clearTable) : _table(table) {
  using namespace Events::Network;
  table.onReply(FDResult, [this] { handleFDResult(); });
  // With this flag set no beats are sent, so no reconnect can start here, and the binding reply is
  // all that is handled.
  if (G_Settings->GLOBAL_ISDANJI) return;

  table.layout->every(HEART_BEAT_PERIOD, [this] { sendHeartBeat(); });
  table.onReply(HeartBeatResult, [this] { _heartBeatDelay = 0; });
  table.onReply(StatusChange, handleNetworkStatusChanged);
  AddCustomEvent(*table.layout, VorlaEvent::CONNECT_SUCCESS, reconnectHub);
  AddCustomEvent(*table.layout, VorlaEvent::CHECK_IS_GAMEING_DDZ,
                 [this, clearTable = std::move(clearTable)](const RunningContest& contest) {
                   if (!contest.isGaming) return;
                   // Cleared first, so that the retold hand, which follows the binding, meets an
                   // empty table.
                   clearTable();
                   bind();
                 });
}

void ServerLink::bind() {
  // Before the first request, whose answer comes at once when offline.
  _bindingRetries.cancel();
  // If this timer started after the request, an answer arriving inside sendBinding() would find
  // nothing to cancel, and the requests would go on.
  _bindingRetries = _table.layout->every(BINDING_PERIOD, sendBinding);
  sendBinding();
}

void ServerLink::handleFDResult() {
  _bindingRetries.cancel();
  Table::send(GameRPCService::startGame());
}

void ServerLink::sendHeartBeat() {
  Table::send(HeartBeatRPCService::keepalive());
  if (++_heartBeatDelay <= MOST_UNANSWERED_BEATS) return;
  // Gives the new connection a full count of its own; otherwise each further beat would connect
  // again.
  _heartBeatDelay = 0;
  G_VorlaNetworkMgr->Connect(VorlaDefine::SERVER_IP(), VorlaDefine::SERVER_PORT());
}

}  // namespace vorla::ddz
