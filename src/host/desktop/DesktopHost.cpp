/*
 * Assembles the desktop's services around one reply queue and hands them out by reference. The
 * four services that a desktop lacks are played by a single object, which answers with notices or
 * silence. The references stay valid as long as the host lives.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "host/Payment.h"
#include "host/VideoPlayer.h"
#include "host/WeChat.h"
#include "host/desktop/DesktopAccounts.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/DesktopLoginManager.h"
#include "host/desktop/DesktopPackages.h"
#include "host/desktop/Refusals.h"
#include "host/desktop/TextAnalytics.h"

namespace vorla::host {
namespace {

/// The services of which a desktop has nothing at all.
class Unavailable : public Payment, public AppPayManager, public WeChat, public VideoPlayer {
public:
  explicit Unavailable(Replies& replies) : _replies(replies) {}

  void pay(std::string_view /*goodsId*/) override { _replies.notify(refusal::PAYMENT); }
  /// There is no account to bring up to date, and nobody to tell.
  void pullbalance() override {}
  void doBilling(std::string_view productId, std::string_view /*payload*/) override {
    // Both platforms' payments end in the same notice; no `finished` signal follows, as nothing
    // was bought.
    pay(productId);
  }

  void open() override { _replies.notify(refusal::WECHAT); }
  void requestName() override {}
  void requestIconUrl() override {}

  void play(std::string_view /*url*/) override {
    // Completion is reported although nothing played, so that a caller waiting for the video's end
    // can go on.
    _replies.post([this] { completed.emit(); });
    _replies.notify(refusal::VIDEO);
  }
  void stop() override {}

private:
  Replies& _replies;
};

// Splits the number by decimal digits: 123 gives "1.2.3" and 1204 gives "12.0.4". The last two
// parts therefore cannot exceed 9.
std::string versionText(int coreVersion) {
  return fmt::format("{}.{}.{}", coreVersion / 100, coreVersion / 10 % 10, coreVersion % 10);
}

}  // namespace

// The order of the members matters: the services below take `replies` and `coreVersion` in their
// initialisers, so those two come first. Destruction runs backwards, and the queue outlives the
// services that refer to it.
struct DesktopHost::Services {
  Replies replies;
  int coreVersion;

  TextAnalytics analytics{[](const std::string& line) { logInfo("analytics: {}", line); }};
  DesktopDevice device{replies, versionText(coreVersion)};
  DesktopAccounts accounts{replies, versionText(coreVersion)};
  DesktopLoginManager loginManager{replies, device};
  DesktopPackages packages{replies, coreVersion};
  Unavailable unavailable{replies};
};

DesktopHost::DesktopHost(int coreVersion) : _services(new Services{Replies(notice), coreVersion}) {}

// Defined here because the `unique_ptr` needs the complete `Services` to delete it.
DesktopHost::~DesktopHost() = default;

Analytics& DesktopHost::analytics() {
  return _services->analytics;
}

Device& DesktopHost::device() {
  return _services->device;
}

VideoPlayer& DesktopHost::videoPlayer() {
  return _services->unavailable;
}

Accounts& DesktopHost::accounts() {
  return _services->accounts;
}

Payment& DesktopHost::payment() {
  return _services->unavailable;
}

WeChat& DesktopHost::weChat() {
  return _services->unavailable;
}

Packages& DesktopHost::packages() {
  return _services->packages;
}

LoginManager& DesktopHost::loginManager() {
  return _services->loginManager;
}

AppPayManager& DesktopHost::appPayManager() {
  return _services->unavailable;
}

bool DesktopHost::exitApp() {
  // The main loop checks for this before each frame, so the frame under way is still finished.
  G_Director->end();
  return true;
}

}  // namespace vorla::host
