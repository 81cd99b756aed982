/*
 * Takes the player from the start of the app through each kind of login into the lobby, and back
 * out again. Host signals stand for the results of a login, the scripted server records the LOGIN
 * request built from them, and the tests compare that request, the module reached and the buttons
 * on screen. What a start does depends on values stored earlier, so the tests write those before
 * start(), or quit and start again to find what the last run left. The later fixtures cover the
 * native bridge and the login on iOS, where results arrive as JSON.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/scene/Director.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace testing;
using host::AccountLogin;

bool inModule(MODULE key) {
  return G_VorlaMainMgr->GetCurrentModule() == key;
}

const VorlaUserData& user() {
  return G_VorlaAllData->GetUserData();
}

int buttonsShowing() {
  const std::array names{"Button_guest", "Button_wechat", "Button_account"};
  // A name that is not on screen gives an empty handle and simply does not count, so this may be
  // called in any module.
  return static_cast<int>(
      std::ranges::count_if(names, [](auto name) { return static_cast<bool>(showing(name)); }));
}

class Login : public DeviceTest {
protected:
  /// Any start but the first.
  void reachButtons() {
    boot();
    // The storage is there once boot() has run, and start() reads the flag. Without it the app
    // would take this for a first start and log the guest in by itself.
    G_Storage->setString("is_new_package_user", "1");
    start();
    advance(1);
  }
};
VORLA_ON_BOTH_DEVICES(Login);

TEST_P(Login, TheFirstStartNeedsNoKeyAndTheSecondShowsThreeButtons) {
  // The configured address leads nowhere, so the lobby can be reached only through the host and
  // port given in the web answer below.
  settings.hallHost = "nowhere.invalid";
  settings.VORLA_SERVER_PORT = 1;
  web.answerJson(
      "/HallServer/client_version.php",
      Json::object({{"host", LOOPBACK}, {"port", server.port()}, {"sdkUrl", "http://sdk"}}));
  start();
  advance(2);
  EXPECT_TRUE(inModule(MODULE::LOBBY));
  EXPECT_THAT(host().calls, ElementsAre("setUrl http://sdk", "initSdk 1008", "guestLogin"));
  const Json request = server.received(VorlaCommand::LOGIN).at(0);
  EXPECT_TRUE(request["channel"].isText());
  // The channel was checked for being text and is now blanked in a copy, which makes the rest
  // comparable as a whole.
  EXPECT_EQ(Json(request).set("channel", {}), Json::object({{"uid", ScriptedHost::GUEST_ID},
                                                            {"version", "2.3.0"},
                                                            {"coreVersion", "2.3.0"},
                                                            {"device", settings.DeviceName()},
                                                            {"way", "0"}}));
  // The storage outlives quit(), so this start is no longer the first and waits for a choice.
  quit();
  start();
  advance(2);
  EXPECT_EQ(buttonsShowing(), 3);
  picture("login");
  choose("Button_guest", 1);
  EXPECT_TRUE(inModule(MODULE::LOBBY));
}

TEST_P(Login, WeChatSendsTheNameAndPictureAndIsAwaitedAtTheNextStart) {
  reachButtons();
  choose("Button_wechat");
  EXPECT_EQ(host().calls.back(), settings.IsTv() ? "bindWeChat 1" : "bindWeChat");
  EXPECT_EQ(web.requests().back().query.at("type"), "weChat");
  EXPECT_TRUE(buttonsShowing() == 0 && showing("Sprite_loading_tips"));
  picture("login_waiting");

  // The parts are divided by bars: 2.2.3 becomes the core version 223, the empty fourth part is
  // the phone number, and the 4 is sent on as the way.
  host().accounts().loggedIn.emit("88|2.2.3|sdk||4|1");
  // Name and picture come as separate signals after the login itself, yet the first LOGIN request
  // has to contain both, so it must not leave before they arrive.
  host().weChat().nameArrived.emit("小 明");
  host().weChat().iconUrlArrived.emit("a b/c_d.é-");
  advance(1.5);
  const Json request = server.received(VorlaCommand::LOGIN).at(0);
  // The space becomes +, the slash %2F, the underscore %5F and é its two UTF-8 bytes, while the
  // dot and the hyphen stay. The nickname is sent unencoded.
  EXPECT_EQ(request["wechat_picture"], "a+b%2Fc%5Fd.%C3%A9-");
  EXPECT_EQ(request["wechat_nickname"], "小 明");
  EXPECT_EQ(request["way"], "4");
  EXPECT_EQ(G_Settings->CORE_VERSION, 223);
  EXPECT_TRUE(inModule(MODULE::LOBBY) && user().GetIsGuest() == AccountKind::WeChat);

  quit();
  reachButtons();
  // One second has passed in reachButtons(), so the buttons are still hidden after about 9 seconds
  // and back after about 11, when the stored WeChat login has not been answered.
  advance(8);
  EXPECT_EQ(buttonsShowing(), 0);
  advance(2);
  EXPECT_EQ(buttonsShowing(), 3);
}

TEST_P(Login, TheButtonsComeBackAfterEverySetback) {
  reachButtons();
  choose("Button_account");
  host().accounts().loginFailed.emit();
  host().notice.emit("不支持");
  advance();
  EXPECT_TRUE(buttonsShowing() == 3 && shows("不支持"));
  // The tip has to be gone before the next round begins.
  advance(4);

  server.refuse(VorlaCommand::LOGIN, -1);
  choose("Button_guest", 4);
  EXPECT_EQ(buttonsShowing(), 3);

  server.stall(VorlaCommand::LOGIN);
  choose("Button_guest");
  EXPECT_EQ(buttonsShowing(), 0);
  // The login was still waiting for its answer, so the lost connection itself must bring the
  // buttons back.
  server.drop();
  advance(1);
  EXPECT_EQ(buttonsShowing(), 3);
}

TEST_P(Login, ALoginAnsweredWithNothingOrNeverEndsInTheReconnectBox) {
  const std::function<void(HallPeer&)> silences[] = {
      [](HallPeer& hall) { hall.answer(VorlaCommand::LOGIN, Json()); },
      [](HallPeer& hall) {
        // The empty answer from the first round is removed before the new one is held back, so
        // that the two cases stay apart.
        hall.restore(VorlaCommand::LOGIN);
        hall.stall(VorlaCommand::LOGIN);
      },
  };
  for (const auto& silence : silences) {
    silence(server);
    reachButtons();
    choose("Button_guest");
    // The wait ends between roughly 28 and 31 seconds. Until then there are neither buttons nor a
    // message, whichever way the server is silent.
    advance(28);
    EXPECT_EQ(buttonsShowing(), 0);
    EXPECT_FALSE(shows("服务器连接已断开"));
    advance(3);
    EXPECT_TRUE(shows("服务器连接已断开"));
    choose("Button_left", 2);
    EXPECT_EQ(buttonsShowing(), 3);
    // The app is ended so that the next round can boot and start afresh.
    quit();
  }
}

TEST_P(Login, OfflineThereIsOnlyTheGuestAndNoServerHearsOfIt) {
  boot();
  // This flag selects the offline mode. It has to be stored before start() and survives the second
  // boot() inside reachButtons().
  G_Storage->setInteger("SingleModel", 1);
  reachButtons();
  // The signal brings the buttons back elsewhere; here it must not add those that need a server.
  host().accounts().exited.emit();
  // With a single button the focus has nowhere to go and must stay.
  press(KeyName::Right);
  EXPECT_EQ(buttonsShowing(), 1);
  EXPECT_EQ(focused(), "Button_guest");
  picture("login_offline");

  choose("Button_guest");
  EXPECT_TRUE(inModule(MODULE::LOBBY));
  EXPECT_TRUE(web.requests().empty() && server.requests().empty());
}

TEST_P(Login, TheFocusWrapsAndBackAsksBeforeEnding) {
  reachButtons();
  // Left from the first button goes round to the last one.
  press(KeyName::Left);
  EXPECT_EQ(focused(), "Button_account");
  const float lift =
      showing("Button_account")->position().y - showing("Button_guest")->position().y;
  // The focused button stands 20 higher on the TV; on the other device the focus moves without
  // lifting it.
  EXPECT_EQ(lift, settings.IsTv() ? 20 : 0);

  // Back asks the question, and Ok alone takes the answer that stays. Leaving needs a step to the
  // left first.
  press({KeyName::Back, KeyName::Ok});
  EXPECT_FALSE(G_Director->hasEnded());
  press(KeyName::Back);
  EXPECT_TRUE(shows("确定退出吗？"));
  press({KeyName::Left, KeyName::Ok});
  EXPECT_TRUE(G_Director->hasEnded());
}

TEST_P(Login, AnOldHostLocksTheButtonsForASecondInPlaceOfHidingThem) {
  // The old version has to be set before the start.
  settings.CORE_VERSION = 199;
  reachButtons();
  EXPECT_EQ(buttonsShowing(), 0);
  // The buttons are hidden until the host reports that no account is logged in.
  host().accounts().exited.emit();
  advance();
  // The taps fall at about 0, 0.6 and 1.2 seconds. The second lies within the locked second and
  // the third after it, which makes two logins.
  for (int taps = 0; taps < 3; ++taps) {
    tap("Button_account", 0.6);
  }
  EXPECT_THAT(host().calls, Contains("accountLogin").Times(2));
}

using NativeBridge = HallTest;

TEST_F(NativeBridge, ABoundPhoneAccountLogsInAgainAndIsForgottenOnASwitch) {
  enterLobby();
  // Binding a phone ends the guest's session: the server is told of the logout and the app returns
  // to the login.
  host().accounts().bound.emit();
  advance();
  EXPECT_TRUE(inModule(MODULE::LOGIN));
  EXPECT_THAT(server.received(VorlaCommand::LOGOUT_TO_LOGIN_PAGE), SizeIs(1));

  // "odd" cannot be read as a version, so the core version stays at 230. The fourth part is the
  // phone number, and its login is marked for repeating.
  host().accounts().loggedIn.emit("9|odd|sdk|13800000000|1");
  advance();
  EXPECT_EQ(user().GetPhone(), "13800000000");
  EXPECT_EQ(G_Settings->CORE_VERSION, 230);
  EXPECT_EQ(G_Storage->getInteger("is_sdk_auto_login"), 1);
  // Switching the account clears that mark, or the next start would log the old account in again.
  VorlaNativeBridge::ChangeAccount();
  EXPECT_EQ(G_Storage->getInteger("is_sdk_auto_login"), 0);
}

TEST_F(NativeBridge, TheServerIsAskedAboutAPaymentTwoSecondsLater) {
  enterLobby();
  server.forgetRequests();
  host().payment().finished.emit();
  // Just short of two seconds nothing has been asked; the short advance below crosses the limit.
  advance(1.9);
  EXPECT_THAT(server.received(VorlaCommand::GET_PAY_STATE), IsEmpty());
  advance();
  EXPECT_THAT(server.received(VorlaCommand::GET_PAY_STATE), SizeIs(1));
}

TEST_F(NativeBridge, OnlyAWellEncodedAddressReachesTheHost) {
  boot();
  // The first ten characters are cut off and the rest is decoded. The four faulty texts together
  // add one call, with an empty address.
  for (const char* text : {"0123456789aHR0cDovL2gvP2E9fg==", "short", "0123456789aHR0c",
                           "0123456789aHR-", "0123456789a=R0"}) {
    VorlaNativeBridge::openWebView(text);
  }
  EXPECT_THAT(host().calls, ElementsAre("openWebView http://h/?a=~", "openWebView "));
}

class IosLogin : public HallTest {
protected:
  // The platform is chosen in the constructor, before any test starts the app.
  IosLogin() { settings.platform = host::Platform::Ios; }

  void answer(AccountLogin operation, std::string_view data, Json body = {}) {
    // There are two codes: the outer one names the operation answered, and the one inside data
    // tells its result, with 0 for success. Further fields such as the picture stand beside data.
    body.set("code", static_cast<int>(operation)).set("data", *Json::parse(data));
    host().loginManager().answered.emit({.body = body.dump()});
    advance();
  }
};

TEST_F(IosLogin, AWeChatLoginIsRememberedAndRepeatedWithoutAKey) {
  start();
  advance(1);
  EXPECT_THAT(host().reports.front(), StartsWith("start "));
  // A cancelled login shows its message and must not be remembered, or the next start would repeat
  // it.
  answer(AccountLogin::WXLogin, R"({"code": 3, "message": "登录被取消"})");
  EXPECT_TRUE(shows("登录被取消") && !G_Storage->has("LoginType"));
  answer(AccountLogin::WXLogin, R"({"code": 0, "data": {"id": 512}})",
         Json::object({{"headImgUrl", "h?a=1"}, {"wechatNick", "小红"}}));
  // The uid is taken from id, as the answer has no user_id. In the picture ? becomes %3F and =
  // becomes %3D.
  EXPECT_EQ(server.received(VorlaCommand::LOGIN).at(0), *Json::parse(R"({
      "uid": 512, "version": "2.3.0", "channel": "AppStore", "device": "tv", "way": "4",
      "is_wechat_login": true, "wechat_picture": "h%3Fa%3D1", "wechat_nickname": "小红"})"));

  quit();
  start();
  advance(1);
  EXPECT_THAT(host().calls, ElementsAre(R"(login {"WXLogin":1})"));
  // With both fields present user_id wins over id: the payment below is made for 512 and not for
  // 1.
  answer(AccountLogin::WXLogin, R"({"code": 0, "data": {"user_id": 512, "id": 1}})");
  EXPECT_TRUE(inModule(MODULE::LOBBY));
  // This answer brought no name or picture, and the request does without the WeChat flag.
  EXPECT_FALSE(server.received(VorlaCommand::LOGIN).at(1).has("is_wechat_login"));
  VorlaNativeBridge::Pay(1008);
  EXPECT_EQ(host().calls.back(), "doBilling 1008 1008|512");
}

TEST_F(IosLogin, ABoundPhoneLeadsBackToTheLoginWhichRunsByItself) {
  enterLobby();
  answer(AccountLogin::MobileBind, R"({"code": 0})");
  EXPECT_TRUE(inModule(MODULE::LOGIN));
  // The login page starts the phone login without a key, because the binding was just confirmed.
  EXPECT_EQ(host().calls.back(), R"(login {"AuToMobile":1})");
  answer(AccountLogin::Login, R"({"code": 0, "data": {"user_id": 6}})");
  EXPECT_TRUE(inModule(MODULE::LOBBY) && user().GetIsGuest() == AccountKind::Phone);
  EXPECT_EQ(G_Storage->getInteger("LoginType"), 2);
}

TEST_F(IosLogin, AnOfflinePurchaseIsCreditedOnce) {
  enterLobbyOffline();
  const auto gold = user().GetGold();
  VorlaNativeBridge::Pay(1009);
  // The same result is delivered twice, but the 500 gold may be added once.
  for (int results = 0; results < 2; ++results) {
    host().loginManager().answered.emit({host::BuyCallBack, 11009});
  }
  EXPECT_EQ(user().GetGold(), gold + 500);
  EXPECT_TRUE(shows("充值已成功！"));
}

}  // namespace
}  // namespace vorla::test
