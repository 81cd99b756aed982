/*
 * Routes the hall's requests to the host: on Android to separate account, payment, WeChat and
 * device services, on iOS mostly to the login manager, which takes small JSON arguments. Most
 * functions do nothing on a platform they do not serve, but guest and account logins go to the
 * login manager wherever the platform is not Android. Login results are not returned here; they
 * arrive through the signals that NativeCallbacks and IosAccountListener connect to.
 */
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/native/AccountKeys.h"
#include "engine/core/encoding/Base64.h"
#include "engine/core/encoding/Json.h"
#include "engine/storage/Storage.h"
#include "host/Accounts.h"
#include "host/Device.h"
#include "host/Host.h"
#include "host/LoginManager.h"
#include "host/Payment.h"
#include "host/WeChat.h"

namespace vorla::VorlaNativeBridge {
namespace {

constexpr std::size_t ADDRESS_PADDING = 10;

bool OnAndroid() {
  return G_Settings->IsAndroid();
}

bool OnIos() {
  return G_Settings->IsIos();
}

/// The iOS manager's arguments are objects of one member.
std::string Argument(std::string_view name, const Json& value = 1) {
  // With the default value, Argument("WXLogin") is the text of an object whose WXLogin is 1.
  return Json::object().set(name, value).dump();
}

}  // namespace

void InitSdk() {
  if (OnAndroid()) G_Host->accounts().initSdk(std::to_string(G_Settings->VORLA_CHANNEL_ID));
}

void SetUrl(std::string_view url) {
  if (OnAndroid()) G_Host->accounts().setUrl(url);
  if (OnIos()) G_Host->loginManager().setSDKUrl(url);
}

void GuestLogin() {
  if (OnAndroid()) return G_Host->accounts().guestLogin();
  G_Host->loginManager().guestLogin();
}

void AccountLogin() {
  if (OnAndroid()) return G_Host->accounts().accountLogin();
  G_Host->loginManager().initMobileLayer(Argument("IsBind"));
}

void BindAccount() {
  if (OnAndroid()) G_Host->accounts().bindAccount();
  if (OnIos()) G_Host->loginManager().regist(Argument("BindPhone"));
}

void ChangeAccount() {
  // Clears the mark that OnLoginCallBack sets, under the same version test. This comes before the
  // SDK is called, so a login that follows can set the mark anew.
  if (G_Settings->CORE_VERSION >= AccountKeys::FIRST_VERSION_WITH_AUTO_LOGIN) {
    G_Storage->setInteger(AccountKeys::SDK_AUTO_LOGIN, 0);
    G_Storage->flush();
  }
  if (OnAndroid()) G_Host->accounts().changeAccount();
  if (OnIos()) G_Host->loginManager().initAccount();
}

void ChangePassword() {
  if (OnAndroid()) G_Host->accounts().changePassword();
}

void BindWeChat(WeChatMode mode) {
  const bool binds = mode == WeChatMode::Bind;
  if (OnAndroid()) {
    const std::string_view modeText = binds ? "2" : "1";
    // Only a TV passes the mode on, "2" to bind and "1" to log in. Elsewhere on Android both modes
    // make the same call, without one.
    G_Host->accounts().bindWeChat(G_Settings->IsTv() ? std::optional(modeText) : std::nullopt);
  }
  if (OnIos()) G_Host->loginManager().login(Argument(binds ? "BindLogin" : "WXLogin"));
}

void setAutoLoginType() {
  if (OnIos()) G_Host->loginManager().login(Argument("AuToMobile"));
}

void Pay(std::string_view goodsId) {
  if (OnAndroid()) G_Host->payment().pay(goodsId);
  if (!OnIos()) return;
  // Set before billing starts, because OnPurchase adds its offline gold only when it finds this
  // flag.
  if (G_Settings->GLOBAL_ISDANJI) G_Settings->GLOBAL_ISBUY = true;
  // The buyer is the uid that LogIn stored; goods "12" and uid 345 are billed with "12|345".
  const std::int64_t buyer = G_Storage->getInteger(AccountKeys::LOGIN_UID);
  G_Host->appPayManager().doBilling(goodsId, fmt::format("{}|{}", goodsId, buyer));
}

void Pay(std::int64_t goodsId) {
  Pay(std::to_string(goodsId));
}

void WxName() {
  if (OnAndroid()) G_Host->weChat().requestName();
}

void WxIconUrl() {
  if (OnAndroid()) G_Host->weChat().requestIconUrl();
}

void openWx() {
  if (OnAndroid()) G_Host->weChat().open();
}

void openWebView(std::string_view text) {
  // The first ten characters are dropped before decoding. std::min keeps substr from throwing on a
  // shorter text, of which an empty rest is decoded. If decoding gives no value, no page opens.
  const auto address = decodeBase64(text.substr(std::min(text.size(), ADDRESS_PADDING)));
  if (OnAndroid() && address) G_Host->device().openWebView(*address);
}

void copyToClipboard(std::string_view text) {
  if (OnAndroid()) G_Host->device().copyToClipboard(text);
  if (OnIos()) G_Host->loginManager().CopyOpenWeiChat(Argument("string", text));
}

bool isWifi() {
  // Platforms other than Android and iOS answer false.
  if (!OnIos()) return OnAndroid() && G_Host->device().isWifi();
  // The call must come first: the answer is not taken from it but read from storage, under the
  // manager's own key.
  G_Host->loginManager().IsWIFIState();
  return G_Storage->getBool(host::LoginManager::WIFI_KEY);
}

}  // namespace vorla::VorlaNativeBridge
