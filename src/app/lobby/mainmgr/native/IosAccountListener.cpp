/*
 * Listens to the iOS login manager and turns each answer into a login, a message to the player or
 * the follow-up of a purchase. Purchases are told apart by their request code before the body is
 * read. Account answers are JSON: the outer code names the operation, and an inner code of 0 means
 * success. LogIn stores the type of a successful login, and LogInAutomatically reads it back when
 * a connection succeeds.
 */
#include "app/lobby/mainmgr/native/IosAccountListener.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/AccountKeys.h"
#include "app/lobby/mainmgr/native/LoginRequest.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"
#include "engine/storage/Storage.h"
#include "host/Host.h"
#include "host/LoginManager.h"

namespace vorla {
namespace {

using host::AccountLogin;

/// As stored under `AccountKeys::LOGIN_TYPE`.
enum class LoginType { WeChat = 1, Phone = 2, Guest = 3 };

struct GoldPack {
  int resultCode;
  int gold;
};

constexpr std::array OFFLINE_PACKS{GoldPack{11008, 300}, GoldPack{11009, 500}};
constexpr int OFFLINE_GUEST_ID = 10028;
constexpr const char* CHANNEL = "AppStore";

VorlaUserData& User() {
  return G_VorlaAllData->GetUserData();
}

void OnPurchase(int resultCode) {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_PAY_STATE);
  // std::exchange clears GLOBAL_ISBUY as it reads it, so one call of Pay brings gold at most once.
  // The order of the tests matters: the flag is touched only while GLOBAL_ISDANJI is set. A result
  // code outside the table uses the flag up without adding gold.
  if (!G_Settings->GLOBAL_ISDANJI || !std::exchange(G_Settings->GLOBAL_ISBUY, false)) return;

  const auto pack = std::ranges::find(OFFLINE_PACKS, resultCode, &GoldPack::resultCode);
  if (pack == OFFLINE_PACKS.end()) return;
  // The sum starts from the gold held before the event goes out, so 1000 and result code 11008
  // give 1300, whatever a listener sets in between.
  const auto gold = User().GetGold();
  DispatchCustomEvent(VorlaEvent::GET_PAY_STATE, {});
  User().SetGold(gold + pack->gold);
}

void LogIn(LoginType type, AccountKind kind, LoginRequest request) {
  User().SetIsGuest(kind);
  G_Storage->setInteger(AccountKeys::LOGIN_TYPE, static_cast<int>(type));
  // A uid that cannot be read as an integer is stored as 0, while the request still carries it as
  // it came. VorlaNativeBridge::Pay reads this number back as the buyer.
  G_Storage->setInteger(AccountKeys::LOGIN_UID, request.uid.integerOr(0));
  G_Storage->flush();
  request.channel = CHANNEL;
  SendLogin(request);
}

void LogInWithWeChat(const Json& body) {
  const Json account = body["data"]["data"];
  // The id may come under either name; user_id wins when both are there.
  LoginRequest request{.uid = account[account.has("user_id") ? "user_id" : "id"],
                       .way = LoginWay::WECHAT};
  // The profile goes along only when both picture and nickname are present. Without it the login
  // is still sent, but SendLogin leaves the WeChat fields out.
  if (body.has("headImgUrl") && body.has("wechatNick")) {
    request.weChat = {body["headImgUrl"].textOr(), body["wechatNick"].textOr()};
    User().SetWeChatUrl(request.weChat->pictureUrl);
  }
  LogIn(LoginType::WeChat, AccountKind::WeChat, request);
}

void OnAccountSuccess(AccountLogin operation, const Json& body) {
  const Json uid = body["data"]["data"]["user_id"];
  switch (operation) {
    case AccountLogin::WXLogin: return LogInWithWeChat(body);
    case AccountLogin::Login:
      return LogIn(LoginType::Phone, AccountKind::Phone, {.uid = uid, .way = LoginWay::PHONE});
    case AccountLogin::GuestLogin:
      return LogIn(LoginType::Guest, AccountKind::Guest, {.uid = uid, .way = LoginWay::GUEST});
    case AccountLogin::Regist_getVerCode: ShowTips("验证码发送成功"); return;
    case AccountLogin::MobileBind:
      // The hall session is logged out and the login module opened before the manager is asked for
      // a new login, so that login starts from the login page.
      G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGOUT_TO_LOGIN_PAGE);
      G_VorlaMainMgr->ChangeModule(MODULE::LOGIN, MODULE::LOBBY);
      return VorlaNativeBridge::setAutoLoginType();
    case AccountLogin::WeichatBind:
      G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGOUT_TO_LOGIN_PAGE);
      return VorlaNativeBridge::BindWeChat(WeChatMode::Login);
    default: return;
  }
}

void LoginManagerListener(const host::LoginManagerResult& result) {
  DispatchCustomEvent(VorlaEvent::RECEIVE_MSG);
  if (result.requestCode == host::BuyCallBack) return OnPurchase(result.resultCode);

  // A body that does not parse is replaced by an empty Json, so the lookups below fall back to
  // their defaults and the player sees the general error text.
  const Json body = Json::parse(result.body).value_or(Json());
  const auto operation = static_cast<AccountLogin>(body["code"].smallIntegerOr(0));
  // While GLOBAL_ISDANJI is set, a guest login goes out with the fixed id, whatever the inner code
  // says. It bypasses LogIn, so neither the type nor the uid is stored.
  if (G_Settings->GLOBAL_ISDANJI && operation == AccountLogin::GuestLogin) {
    SendLogin({.uid = OFFLINE_GUEST_ID, .channel = CHANNEL, .way = LoginWay::GUEST});
  } else if (body["data"]["code"].integer() == 0) {
    OnAccountSuccess(operation, body);
  } else {
    ShowTips(body["data"]["message"].textOr("未知错误"));
  }
}

void LogInAutomatically() {
  // A connection can also succeed while another module shows; a login is started only from the
  // login page. A stored Guest matches neither test below, so nothing is started for it.
  if (G_VorlaMainMgr->GetCurrentModule() != MODULE::LOGIN) return;
  const auto type = static_cast<LoginType>(G_Storage->getInteger(AccountKeys::LOGIN_TYPE));
  if (type == LoginType::WeChat) VorlaNativeBridge::BindWeChat(WeChatMode::Login);
  if (type == LoginType::Phone) VorlaNativeBridge::setAutoLoginType();
}

}  // namespace

void IosAccountListener::OnCreate() {
  keep(G_Host->loginManager().answered.connect(LoginManagerListener));
  AddCustomEvent(*this, VorlaEvent::CONNECT_SUCCESS, LogInAutomatically);
}

}  // namespace vorla
