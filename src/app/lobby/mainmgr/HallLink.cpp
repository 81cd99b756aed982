#include "app/lobby/mainmgr/HallLink.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/VorlaSwallowLayer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"

namespace vorla {
namespace {

constexpr std::string_view RECONNECT_TAG = "net error with reconnect";

/// A connection that is found lost this soon after the app's return died while it was away.
constexpr Seconds SILENT_RECONNECT_TIME = 1;

void SendReLogin() {
  const VorlaUserData& user = G_VorlaAllData->GetUserData();
  const UserInfo& info = user.GetUserInfo();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::RE_LOGIN,
                             Json::object({{"uid", info.sdk_id.ToJson()},
                                           {"version", info.version},
                                           {"channel", info.channel},
                                           {"reconnect_type", user.GetCurrentReScene()}}));
}

}  // namespace

void HallLink::OnCreate() {
  using namespace VorlaEvent;
  AddCustomEvent(*this, CONNECT_SUCCESS, [this] { OnConnected(); });
  AddCustomEvent(*this, CONNECT_CLOSE, [this] { OnClosed(); });
  AddCustomEvent(*this, APP_ENTER_FOREGROUND_EVENT, [this] { OnEnterForeground(); });
  // A heartbeat on the closed connection would bring up the reconnect box after all.
  AddCustomEvent(*this, KICK_USER_OUT, [this] { DisableHeartBeat(); });
  AddCustomEvent(*this, SEND_MSG, [this] { _swallowLayer->SetSwallow(true); });
  AddCustomEvent(*this, RECEIVE_MSG, [this] { _swallowLayer->SetSwallow(false); });
  // A game's requests will get no reply from a connection that has gone.
  AddCustomEvent(*this, GAME_CONNECT_CLOSE, [this] { _swallowLayer->DisableSwallow(); });
  AddCustomEvent(*this, SDK_LOGIN_SUCCESS, [this] { _swallowLayer->DisableSwallow(); });
  AddCustomEvent(*this, LOGIN_FAILED, [this] { _swallowLayer->DisableSwallow(); });
}

void HallLink::Start() {
  if (G_Settings->GLOBAL_ISDANJI) {
    DispatchCustomEvent(VorlaEvent::CONNECT_SUCCESS);
  } else {
    Connect();
  }
}

void HallLink::Connect() {
  // First, because a connection that comes up at once frees the input inside `Connect`.
  _swallowLayer->SetSwallow(true);
  G_VorlaNetworkMgr->Connect(VorlaDefine::SERVER_IP(), VorlaDefine::SERVER_PORT());
}

void HallLink::OnConnected() {
  VorlaNativeBridge::InitSdk();
  EnableHeartBeat();
  _swallowLayer->DisableSwallow();
  if (G_VorlaMainMgr->GetCurrentModule() != MODULE::LOGIN) SendReLogin();
}

void HallLink::OnClosed() {
  _swallowLayer->DisableSwallow();
  DisableHeartBeat();
  ShowNetErrorWithReConnect();
}

void HallLink::OnEnterForeground() {
  _isAppEnterForegroundEvent = true;
  after(SILENT_RECONNECT_TIME, [this] { _isAppEnterForegroundEvent = false; });
}

void HallLink::EnableHeartBeat() {
  DisableHeartBeat();
  _heartBeatScheduler = every(VorlaDefine::HEART_BEAT_TIME,
                              [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::HEART_BEAT); });
}

void HallLink::ShowNetErrorWithReConnect() {
  if (std::exchange(_isAppEnterForegroundEvent, false)) return Connect();
  if (!KeepReconnectBoxOnTop()) OpenReconnectBox();
}

void HallLink::OpenReconnectBox() {
  const Question question{.text = "服务器连接已断开... \n 请检查您的设备和网络，再尝试登录！",
                          .onLeft = [this] { Connect(); },
                          .onRight = [] { G_VorlaMainMgr->EndGame(); },
                          .leftImage = "vl_game_login.png",
                          .rightImage = "vl_caption_quit.png",
                          // Put away, it would leave the player where nothing leads on, as at a
                          // contest table that lets no one go while its game is under way.
                          .closesOnBack = false};
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, question)->SetBoxTag(std::string(RECONNECT_TAG));
  // A box whose first request found the connection lost shows after this one, above it.
  after(0, [this] { KeepReconnectBoxOnTop(); });
}

/// Beneath another box the reconnect box would never have the keys, while that box may wait for a
/// reply that cannot come, as the fruit machine does for its cash-out. So it comes up on top again.
bool HallLink::KeepReconnectBoxOnTop() {
  const auto shown = MsgBoxMgr().FindTaggedBox(BOX_TYPE::MB_TWO_BUTTON, RECONNECT_TAG);
  if (!shown) return false;
  if (shown == MsgBoxMgr().GetTopShowingBox()) return true;
  shown->Close();
  OpenReconnectBox();
  return true;
}

}  // namespace vorla
