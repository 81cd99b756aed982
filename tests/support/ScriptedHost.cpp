/*
 * Stands in for the platform: requests are written down as lines of text in `calls`, and questions
 * are answered from the public fields of ScriptedHost. A single Services object implements the
 * service interfaces, so the accessors hand out the same object under different types. Only the
 * start of the SDK and the guest login are answered unasked, through `_replies`; for other
 * requests the test emits the signal itself. Analytics lines go to `reports` and not to `calls`.
 */
#include "support/ScriptedHost.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/storage/Storage.h"
#include "host/desktop/Replies.h"
#include "host/desktop/TextAnalytics.h"

namespace vorla::test {

class ScriptedHost::Services : public host::Accounts,
                               public host::AppPayManager,
                               public host::Device,
                               public host::LoginManager,
                               public host::Packages,
                               public host::Payment,
                               public host::VideoPlayer,
                               public host::WeChat {
public:
  using Text = std::string_view;

  explicit Services(ScriptedHost& script) : _script(script) {}

  void initSdk(Text channelId) override {
    note("initSdk", channelId);
    // Posted instead of emitted on the spot, so the answer does not come from inside the caller's
    // own request.
    _replies.post([this] { initialised.emit(); });
  }

  void guestLogin() override {
    note("guestLogin");
    // The request is noted either way. With `logsGuestIn` off nothing answers, and the test can
    // play a slow or failed login.
    if (_script.logsGuestIn) _replies.post([this] { reportGuest(); });
  }

  void bindWeChat(std::optional<Text> mode) override {
    // Without a mode the line is the bare "bindWeChat", so a test can tell a missing mode from a
    // given one.
    mode ? note("bindWeChat", *mode) : note("bindWeChat");
  }

  void setUrl(Text url) override { note("setUrl", url); }
  void accountLogin() override { note("accountLogin"); }
  void bindAccount() override { note("bindAccount"); }
  void changeAccount() override { note("changeAccount"); }
  void changePassword() override { note("changePassword"); }

  void pay(Text goodsId) override { note("pay", goodsId); }
  void pullbalance() override { note("pullbalance"); }
  void doBilling(Text productId, Text payload) override { note("doBilling", productId, payload); }

  // Some lines differ from the method's name, here and in "install", "playVideo" and "stopVideo";
  // a test has to compare with the noted word.
  void open() override { note("openWeChat"); }
  void requestName() override { note("requestName"); }
  void requestIconUrl() override { note("requestIconUrl"); }

  void setSDKUrl(Text url) override { note("setSDKUrl", url); }
  void initAccount() override { note("initAccount"); }
  void initMobileLayer(Text json) override { note("initMobileLayer", json); }
  void regist(Text json) override { note("regist", json); }
  void login(Text json) override { note("login", json); }
  void CopyOpenWeiChat(Text json) override { note("CopyOpenWeiChat", json); }
  // This question returns nothing; its answer is left in storage under WIFI_KEY. `isWifi` gives
  // the same field directly.
  void IsWIFIState() override { G_Storage->setBool(WIFI_KEY, _script.wifi); }

  void copyToClipboard(Text text) override { note("copyToClipboard", text); }
  void openWebView(Text url) override { note("openWebView", url); }
  bool isWifi() override { return _script.wifi; }
  // The fields are read at each call, so a test may change them while the application runs; an
  // empty optional plays a device without that identifier.
  std::optional<std::string> getDeviceId() override { return _script.deviceId; }
  std::optional<std::string> getUniqueKey() override { return _script.uniqueKey; }
  std::optional<std::string> getUniquePsuedoID() override { return _script.partnerId; }
  std::string getPlatformIdentifier() override { return _script.platformIdentifier; }
  std::string getBinaryVersion() override { return "2.3.0"; }
  std::string getAppEnv() override { return "test"; }

  void sendDownloadRequest(const host::PackageOffer& offer) override {
    note("sendDownloadRequest", offer.appId, offer.url);
  }
  // The same version is given for any app; the argument is not looked at.
  std::int64_t queryDownload(Text /*appId*/) override { return _script.downloadedVersion; }
  std::int64_t queryPackageInfo(Text /*package*/) override { return _script.installedVersion; }
  void installAppNormallyByAppId(Text appId) override { note("install", appId); }

  void play(Text url) override { note("playVideo", url); }
  void stop() override { note("stopVideo"); }

  host::TextAnalytics analytics{
      [this](const std::string& line) { _script.reports.push_back(line); }};

private:
  template <class... Texts>
  void note(std::string call, const Texts&... arguments) {
    (call.append(" ").append(arguments), ...);
    _script.calls.push_back(std::move(call));
  }

  /// In both platforms' ways; the hall listens to one of them.
  void reportGuest() {
    // The identifier stands first in the fields parted by bars. In the JSON answer it is written
    // without quotes, so there it is a number: {"user_id":70001}. Doubled braces in the format are
    // fmt's way to write single ones.
    loggedIn.emit(fmt::format("{}|2.3.0|1008||0|0", GUEST_ID));
    const auto operation = static_cast<int>(host::AccountLogin::GuestLogin);
    answered.emit(
        {.body = fmt::format(R"({{"code":{},"data":{{"code":0,"data":{{"user_id":{}}}}}}})",
                             operation, GUEST_ID)});
  }

  ScriptedHost& _script;
  // Takes the notice from `_script`, which therefore has to be declared before it.
  host::Replies _replies{_script.notice};
};

// Services keeps a reference to this object. `_services` is the last member and so is destroyed
// first, while the lists it writes to still exist.
ScriptedHost::ScriptedHost() : _services(std::make_unique<Services>(*this)) {}

ScriptedHost::~ScriptedHost() = default;

host::Analytics& ScriptedHost::analytics() {
  return _services->analytics;
}

host::Device& ScriptedHost::device() {
  return *_services;
}

host::VideoPlayer& ScriptedHost::videoPlayer() {
  return *_services;
}

host::Accounts& ScriptedHost::accounts() {
  return *_services;
}

host::Payment& ScriptedHost::payment() {
  return *_services;
}

host::WeChat& ScriptedHost::weChat() {
  return *_services;
}

host::Packages& ScriptedHost::packages() {
  return *_services;
}

host::LoginManager& ScriptedHost::loginManager() {
  return *_services;
}

host::AppPayManager& ScriptedHost::appPayManager() {
  return *_services;
}

bool ScriptedHost::exitApp() {
  // Noted even when the exit is refused, so a test can see the attempt. The scene ends only if
  // `canExit` is set, and the caller learns which it was.
  calls.emplace_back("exitApp");
  if (canExit) G_Director->end();
  return canExit;
}

}  // namespace vorla::test
