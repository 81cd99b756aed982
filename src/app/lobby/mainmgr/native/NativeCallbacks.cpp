/*
 * Connects to the host's account, WeChat and payment signals in OnCreate and passes them on as
 * hall events, user data or server messages. A login runs through OnLoginCallBack, which parses
 * the SDK's text, stores the account kind and the version, and only then announces
 * SDK_LOGIN_SUCCESS. It sends no login message itself.
 */
#include "app/lobby/mainmgr/native/NativeCallbacks.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/AccountKeys.h"
#include "app/lobby/mainmgr/native/LoginRequest.h"
#include "app/lobby/mainmgr/native/SdkLoginInfo.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/storage/Storage.h"
#include "host/Accounts.h"
#include "host/Host.h"
#include "host/Payment.h"
#include "host/WeChat.h"

namespace vorla {
namespace {

/// The hall server hears of a payment from the vendor, a little after the player has made it.
constexpr Seconds PAY_STATE_DELAY = 2;

VorlaUserData& User() {
  return G_VorlaAllData->GetUserData();
}

void StoreAccountKind(const SdkLoginInfo& info) {
  if (info.state == LoginWay::PHONE) {
    User().SetIsGuest(AccountKind::Phone);
    User().SetIPhone(info.phoneNum.value_or(""));
  } else {
    // A state other than phone or WeChat counts as a guest, and so does a missing one, for which
    // Parse fills in GUEST.
    User().SetIsGuest(info.state == LoginWay::WECHAT ? AccountKind::WeChat : AccountKind::Guest);
  }
}

void OnLoginCallBack(const std::string& text) {
  const SdkLoginInfo info = SdkLoginInfo::Parse(text);
  StoreAccountKind(info);
  // A version that cannot be read keeps the one already known. "2.0.1" gives 201 and passes the
  // test against 200 below, while "1.9.9" gives 199 and does not.
  G_Settings->CORE_VERSION = info.CoreVersion().value_or(G_Settings->CORE_VERSION);

  const bool isRemembered = info.state == LoginWay::PHONE || info.state == LoginWay::WECHAT;
  if (isRemembered && G_Settings->CORE_VERSION >= AccountKeys::FIRST_VERSION_WITH_AUTO_LOGIN) {
    // A guest login leaves this mark as it was; VorlaNativeBridge::ChangeAccount sets it back to
    // 0.
    G_Storage->setInteger(AccountKeys::SDK_AUTO_LOGIN, 1);
    G_Storage->flush();
  }
  // Goes out last, so that listeners find the account kind, the version and the mark already in
  // place.
  DispatchCustomEvent(VorlaEvent::SDK_LOGIN_SUCCESS, info);
}

void OnBindSuccessCallBack() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGOUT_TO_LOGIN_PAGE);
  G_VorlaMainMgr->ChangeModule(MODULE::LOGIN, MODULE::LOBBY);
}

}  // namespace

void NativeCallbacks::OnCreate() {
  host::Accounts& accounts = G_Host->accounts();
  keep(accounts.initialised.connect([] { DispatchCustomEvent(VorlaEvent::SDK_INIT_SUCCESS); }));
  keep(accounts.loggedIn.connect(OnLoginCallBack));
  keep(accounts.loginFailed.connect([] { DispatchCustomEvent(VorlaEvent::LOGIN_FAILED); }));
  keep(accounts.exited.connect([] { DispatchCustomEvent(VorlaEvent::SDK_EXIT); }));
  keep(accounts.bound.connect(OnBindSuccessCallBack));

  host::WeChat& weChat = G_Host->weChat();
  keep(weChat.nameArrived.connect([](const std::string& name) { User().SetWeChatNick(name); }));
  keep(weChat.iconUrlArrived.connect([](const std::string& url) { User().SetWeChatUrl(url); }));

  keep(G_Host->payment().finished.connect([this] { OnPayCallBack(); }));
  keep(G_Host->notice.connect([](const std::string& text) { ShowTips(text); }));
}

void NativeCallbacks::OnPayCallBack() {
  // No outcome is looked at here: the server is asked for the state whenever the host reports a
  // payment as finished.
  after(PAY_STATE_DELAY, [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_PAY_STATE); });
}

}  // namespace vorla
