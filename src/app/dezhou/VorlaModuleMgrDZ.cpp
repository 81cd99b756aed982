/*
 * Runs one visit to the game, from the first connection to the return to the lobby, driven by the
 * events that Listen registers. The loading layer asks for ConnectNow; a success leads through
 * OnConnected to a login, a failure or close to GameReLogin, which tries again. The screens
 * replace one another through ShowModuleLayer, and _isLoadingScene decides which kind of login
 * follows a connection. Once _leaving is set, no new attempt begins.
 */
#include "app/dezhou/VorlaModuleMgrDZ.h"

#include <algorithm>

#include "app/dezhou/VorlaModuleLayerDZ.h"
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/common/records/HallRecordsDZ.h"
#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/dezhou/lobby/hall/VorlaDZHall.h"
#include "app/dezhou/lobby/room/VorlaDZRoom.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/net/TcpSocket.h"

namespace vorla::dz {
namespace {

namespace Event = VorlaEvent;
namespace Code = VorlaCommand;

constexpr Seconds EXIT_DELAY = 0.3;
constexpr int RECONNECT_TAG = 1;
constexpr std::string_view LIMIT_TEXT = "游戏连接失败,回到大厅后您可以再尝试";
constexpr std::string_view NO_SERVER_TEXT = "游戏连接失败，请稍后再试";

std::string DeviceName() {
  return G_Settings->IsTv() ? "tv" : "mobile";
}

}  // namespace

// A value means a non-empty ip and a positive port, so code that holds one connects without
// checking again.
std::optional<ConnectDataDZ> ConnectDataDZ::From(const EnterGameReply& reply) {
  if (reply.ip.empty() || reply.port <= 0) return std::nullopt;
  return ConnectDataDZ{.gtype = reply.gtype,
                       .ip = reply.ip,
                       .port = reply.port,
                       .token = reply.token,
                       .gameId = reply.game_id.ToJson()};
}

VorlaModuleMgrDZ::VorlaModuleMgrDZ(const std::optional<EnterGameReply>& server)
    : _connectData(server ? ConnectDataDZ::From(*server) : std::nullopt) {}

void VorlaModuleMgrDZ::OnShow() {
  GetDZData().addToDelegate();
  Listen();
  G_Audio->stopMusic();
}

void VorlaModuleMgrDZ::Listen() {
  using namespace vorla::VorlaEvent;
  AddCustomEvent(*this, Event::DZ_GOTO_ROOM, [this](const TableSnapshotDZ& snapshot) {
    _isLoadingScene = false;
    ShowModuleLayer(create<PlayLayerLobbyDZ>(*this, snapshot, [this] { OnRoomDZ(); }));
  });
  AddCustomEvent(*this, Event::DZ_ENTER_DEZHOU_HALL, [](const ServerTextDZ& text) {
    if (!text.msg.empty()) ShowTips(text.msg);
  });
  AddCustomEvent(*this, GAME_CONNECT_SUCCESS, [this] { OnConnected(); });
  AddCustomEvent(*this, GAME_CONNECT_FAILED, [this] { GameReLogin(); });
  AddCustomEvent(*this, GAME_CONNECT_CLOSE, [this] { GameReLogin(); });
  AddCustomEvent(*this, Event::DZ_LOGIN, [this](const LoginInfoDZ& info) { OnLogin(info.msg); });
  AddCustomEvent(*this, Event::DZ_RELOGIN, [this](const LoginInfoDZ& info) { OnLogin(info.msg); });
  // OnLogin sends the hall a message of this name after an accepted login; when the event arrives,
  // the game connection gets its next message.
  AddCustomEvent(*this, LITTLE_GAME_LOAD_COMPLETE,
                 [] { G_GameNetworker->SendMsg(Code::DZ_DATA_INTERACTION); });
  AddCustomEvent(*this, Event::DZ_DROP_DOWN_TIPS,
                 [](const ServerTextDZ& text) { ShowTips(text.msg); });
  AddCustomEvent(*this, ENTER_GAME, [this](const EnterGameReply& reply) { OnEnterGame(reply); });

  // The server closes after these, and that close is no drop to reconnect after.
  AddCustomEvent(*this, Event::DZ_EXIT_GAME, [this] { LeaveForGood(); });
  AddCustomEvent(*this, Event::DZ_KICKED_OUT, [this](const ServerTextDZ&) { LeaveForGood(); });
}

void VorlaModuleMgrDZ::OnClose() {
  G_Audio->playMusic("vl_bgMusic.mp3");
}

void VorlaModuleMgrDZ::OnLoadingOver() {
  if (!_connectData) return ExitGames(NO_SERVER_TEXT);
  _isLoadingScene = true;
  ShowModuleLayer(create<VorlaModuleLayerDZ>(
      *this, VorlaModuleLayerDZ::Delegate{.connect = [this] { ConnectNow(); },
                                          .done = [this] { OnHallDZ(true); },
                                          .leave = [this] { ExitGames(); }}));
}

// Reads _connectData unchecked, so it may be called only after OnLoadingOver has found a server.
void VorlaModuleMgrDZ::OnHallDZ(bool isSend) {
  _isLoadingScene = false;
  const VorlaDZHall::Delegate hall{.rooms = [this] { OnRoomDZ(); }, .gtype = _connectData->gtype};
  ShowModuleLayer(create<VorlaDZHall>(*this, hall, isSend));
}

void VorlaModuleMgrDZ::OnRoomDZ() {
  _isLoadingScene = false;
  ShowModuleLayer(create<VorlaDZRoom>(*this, [this] { OnHallDZ(); }));
}

void VorlaModuleMgrDZ::OnConnected() {
  // The token from the opening reply serves while loading; after that the hall is asked for a new
  // one, and OnEnterGame finishes with DZ_RELOGIN.
  if (_isLoadingScene) return SendLogin(false);
  G_VorlaNetworkMgr->SendMsg(vorla::VorlaCommand::ENTER_GAME,
                             Json::object({{"gtype", _connectData->gtype}}));
}

void VorlaModuleMgrDZ::SendLogin(bool again) const {
  const LoginRequestDZ request{.uid = Json(G_VorlaAllData->GetUserData().GetUserInfo().id),
                               .version = G_Settings->VORLA_VERSION,
                               .device = DeviceName(),
                               .game_id = _connectData->gameId,
                               .token = _connectData->token};
  G_GameNetworker->SendMsg(again ? Code::DZ_RELOGIN : Code::DZ_LOGIN, request.ToJson());
}

void VorlaModuleMgrDZ::OnLogin(const std::string& msg) {
  if (msg.empty()) {
    // Cleared by an accepted login and not by a mere connection, so a server that accepts
    // connections and drops them still uses up the limit.
    _reconnectionNum = 0;
    G_VorlaNetworkMgr->SendMsg(vorla::VorlaCommand::LITTLE_GAME_LOAD_COMPLETE);
    return;
  }
  // An older one-button box, such as the one for used-up attempts, gives way to the server's own
  // reason.
  CloseBoxOfType(BOX_TYPE::MB_ONE_BUTTON);
  OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = msg, .onConfirm = [this] { ExitGames(); }});
  if (const auto loading = GetModuleLayer().as<VorlaModuleLayerDZ>()) loading->SetFailed();
}

void VorlaModuleMgrDZ::OnEnterGame(const EnterGameReply& reply) {
  auto fresh = ConnectDataDZ::From(reply);
  if (!fresh) return ExitGames(NO_SERVER_TEXT);
  // The login goes out on the connection already open; a changed ip or port counts from the next
  // ConnectNow.
  _connectData = std::move(fresh);
  SendLogin(true);
}

// Handles a failed attempt and a lost connection alike. Ten calls lead to an attempt and the next
// to the box, unless an accepted login clears the count in between.
void VorlaModuleMgrDZ::GameReLogin() {
  if (_leaving || !_connectData) return;
  if (_reconnectionNum < MAX_RECONNECTIONS) {
    ++_reconnectionNum;
    // A server that accepts and closes at once, as one that restarts behind its listener, is
    // given the time that an attempt may take before it is tried again, as one that refuses is.
    // The close and the failure of one attempt come in one frame, and the second replaces the
    // attempt that the first began, at the same moment.
    const std::int64_t now = G_Clock->frame();
    // Only the first drop in a frame sets the time. If the timeout were 300 frames, an attempt
    // begun at frame 1000 and dropped at 1020 would be repeated at 1300, while a connection lost
    // at 5000 would be renewed at once. Without the check, a second event in that frame would
    // count from the start that ConnectNow has just renewed and wait a whole timeout.
    if (std::exchange(_lastDrop, now) != now) {
      _nextAttempt = std::max(now, _attemptStarted + framesIn(CONNECT_TIMEOUT));
    }
    stopAction(RECONNECT_TAG);
    if (_nextAttempt <= now) return ConnectNow();
    after(
        static_cast<double>(_nextAttempt - now) * FRAME_TIME, [this] { ConnectNow(); },
        RECONNECT_TAG);
    return;
  }
  // A box already open stays, so repeated drops neither stack boxes nor replace the text of a
  // refusal.
  if (MsgBoxMgr().isMessageBox(BOX_TYPE::MB_ONE_BUTTON)) return;
  OpenBox(BOX_TYPE::MB_ONE_BUTTON,
          {.text = std::string(LIMIT_TEXT), .onConfirm = [this] { ExitGames(); }});
  if (const auto loading = GetModuleLayer().as<VorlaModuleLayerDZ>()) loading->SetFailed();
}

void VorlaModuleMgrDZ::ConnectNow() {
  // A delayed attempt can come due after the exit has begun.
  if (_leaving) return;
  _attemptStarted = G_Clock->frame();
  G_GameNetworker->Connect(_connectData->ip, _connectData->port);
}

void VorlaModuleMgrDZ::LeaveForGood() {
  _leaving = true;
}

void VorlaModuleMgrDZ::ExitGames(std::string_view tip) {
  // A flag apart from _leaving, since LeaveForGood sets that one without going back to the lobby,
  // and an exit must still work afterwards.
  if (std::exchange(_exitStarted, true)) return;
  _leaving = true;
  // The tip is copied into a string because the text behind the view may not outlive the delay.
  after(EXIT_DELAY, [gtype = _connectData ? _connectData->gtype : 0, tip = std::string(tip)] {
    GetDZData().OnClear();
    G_VorlaNetworkMgr->SendMsg(vorla::VorlaCommand::EXIT_GAME, Json::object({{"gtype", gtype}}),
                               false);
    G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::GAME);
    // _leaving is already set, so a close event that follows from this starts no reconnection.
    G_GameNetworker->Disconnect();
    // After the change of module, which closes every box.
    if (!tip.empty()) ShowTips(tip);
  });
}

}  // namespace vorla::dz
