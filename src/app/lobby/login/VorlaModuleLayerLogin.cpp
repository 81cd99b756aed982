/*
 * Builds the login screen and carries a login from the button to the hall. A press hides or locks
 * the buttons and starts the native login; the SDK's success event then becomes a LoginRequest,
 * while the events for a setback bring the buttons back. On a first start the guest login is
 * pressed by the code itself as soon as the SDK is ready. Offline the row holds the guest's button
 * alone, and whatever shows, links or raises buttons works on that row.
 */
#include "app/lobby/login/VorlaModuleLayerLogin.h"

#include "app/lobby/common/OfflineMode.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/config/ChannelConfig.h"
#include "app/lobby/mainmgr/native/AccountKeys.h"
#include "app/lobby/mainmgr/native/LoginRequest.h"
#include "app/lobby/mainmgr/native/SdkLoginInfo.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaHttpRequest.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "host/Host.h"

namespace vorla {
namespace {

constexpr std::string_view NEW_PACKAGE_KEY = "is_new_package_user";
constexpr int FIRST_VERSION_WITH_FIRST_START_LOGIN = 210;

constexpr Seconds AUTO_LOGIN_WAIT = 10;
constexpr Seconds WECHAT_PROFILE_WAIT = 0.5;
constexpr Seconds LOCK_TIME = 1;
constexpr Seconds SHOW_DELAY = 0.2;
constexpr int SHOW_TAG = 1;

constexpr Seconds RAISE_TIME = 0.2;
constexpr float RAISE_HEIGHT = 20;
constexpr const char* FOCUS_RING = "Node_focus";

bool IsFirstStart() {
  // The key reads "0" until OnSdkInit writes "1". Core version 209 is too old for a first start
  // login, 210 is enough.
  return G_Storage->getString(NEW_PACKAGE_KEY, "0") == "0" &&
         G_Settings->CORE_VERSION >= FIRST_VERSION_WITH_FIRST_START_LOGIN;
}

bool SdkRemembersAccounts() {
  return G_Settings->CORE_VERSION >= AccountKeys::FIRST_VERSION_WITH_AUTO_LOGIN;
}

void saveLoginState(std::string_view type) {
  if (G_Settings->GLOBAL_ISDANJI) return;
  G_VorlaHttpRequest->Report(
      G_Settings->updateUrl + "/HallServer/api.php",
      Json::object({{"type", type}, {"c", "QueryLoginLog"}, {"a", "Notice"}}));
}

}  // namespace

void VorlaModuleLayerLogin::OnCreate() {
  // Comes before BuildButtons, which chooses the row by the offline flag.
  RefreshOfflineMode();
  AddLayout("csb_vl_loading_bg.csb", Playback::Loop);
  const auto layout = AddLayout("csb_vl_login.csb");
  _loadingTips = layout->find("Sprite_loading_tips");
  layout->find<Label>("Text_version")->setText("版本号:" + G_Settings->VORLA_VERSION);

  BuildButtons(*layout);
  // The buttons stay hidden when OnSdkInit is about to log in as guest; if that fails, ShowButton
  // reveals them. On iOS they may show from the start, as HideButton does nothing there either.
  const bool logsInUnasked = IsFirstStart() && !G_Settings->IsIos();
  SetButtonsVisible(_showButton == LoginButtons::Shown && !logsInUnasked);

  ListenForEvents();
  G_Host->analytics().event("login");
}

void VorlaModuleLayerLogin::BuildButtons(const Node& layout) {
  _guest = AddWay(layout, "Button_guest", [this] { OnGuestLogin(); });
  _weChat = AddWay(layout, "Button_wechat", [this] { OnWeChatLogin(); });
  _account = AddWay(layout, "Button_account", [this] { OnAccountLogin(); });
  _restingY = _weChat->position().y;

  if (G_Settings->GLOBAL_ISDANJI) {
    // The other two buttons stay invisible, since AddWay hid them and SetButtonsVisible touches
    // only the row.
    _row = {_guest};
    _guest->setX(size().center().x);
  } else {
    _row = {_guest, _weChat, _account};
  }
  // A row of one makes the guest's button its own left and right neighbour, so the arrows keep the
  // focus on it.
  LinkRow(_row, Wrap::Around);
  // The first AddButton may focus the guest's button and so call Raise, which reads _row and
  // _restingY. Both must be set by now.
  for (const auto& button : _row) {
    AddButton(button);
  }
}

Handle<Widget> VorlaModuleLayerLogin::AddWay(const Node& layout, std::string_view name,
                                             std::function<void()> press) {
  auto button = layout.find<Widget>(name);
  button->onClick(std::move(press));
  button->setVisible(false);
  if (G_Settings->IsTv()) {
    auto ring = CreateCSBNodeWithAnimation("csb_vl_login_btn_ani.csb", Playback::Loop);
    ring->setName(FOCUS_RING);
    ring->setVisible(name == "Button_guest");
    button->addCentered(std::move(ring));
  }
  return button;
}

void VorlaModuleLayerLogin::ListenForEvents() {
  using namespace VorlaEvent;
  AddCustomEvent(*this, SDK_INIT_SUCCESS, [this] { OnSdkInit(); });
  AddCustomEvent(*this, SDK_LOGIN_SUCCESS, [this](const auto& info) { OnSdkLogin(info); });
  // Only the tips go on the app's return; the buttons wait for ShowButton.
  AddCustomEvent(*this, APP_ENTER_FOREGROUND_EVENT, [this] { _loadingTips->setVisible(false); });
  AddCustomEvent(*this, LOGIN_FAILED, [] { G_Host->analytics().event("login_failed"); });

  // Every way in which a login can come to nothing.
  for (const EventKey<> setback : {LOGIN_FAILED, SDK_EXIT, GOLD_NOT_ENOUGH, CONNECT_CLOSE}) {
    AddCustomEvent(*this, setback, [this] { ShowButton(); });
  }
  AddCustomEvent(*this, MSG_ERROR, [this] { ShowButton(); });
}

void VorlaModuleLayerLogin::OnShow() {
  // Value 1 under this key means that the SDK may log in without a press, so the buttons make way
  // for it.
  if (!SdkRemembersAccounts() || G_Storage->getInteger(AccountKeys::SDK_AUTO_LOGIN) != 1) return;
  HideButton();
  // Should no event come, the buttons are back after 10 seconds and the show delay of 0.2, so 10.2
  // in all.
  after(AUTO_LOGIN_WAIT, [this] { ShowButton(); });
}

void VorlaModuleLayerLogin::OnGuestLogin() {
  Press(_guest, VorlaNativeBridge::GuestLogin, "guest");
}

void VorlaModuleLayerLogin::OnAccountLogin() {
  Press(_account, VorlaNativeBridge::AccountLogin, "account");
}

void VorlaModuleLayerLogin::OnWeChatLogin() {
  const auto start = [] { VorlaNativeBridge::BindWeChat(WeChatMode::Login); };
  Press(_weChat, start, "weChat");
}

void VorlaModuleLayerLogin::Press(const Handle<Widget>& button, void (*start)(),
                                  std::string_view type) {
  if (_lock) return;
  // Must precede start: if start reported a failure at once, a later HideButton would cancel the
  // show that the failure had scheduled, and the buttons would stay hidden.
  HideButton();
  start();
  saveLoginState(type);
  _selectedButton = button;
  Raise(button, 0);
}

void VorlaModuleLayerLogin::OnSdkInit() {
  if (!IsFirstStart()) return;
  // Written and flushed before the login is tried, so neither a second SDK event nor a restart
  // repeats it, even if the login fails.
  G_Storage->setString(NEW_PACKAGE_KEY, "1");
  G_Storage->flush();
  OnGuestLogin();
}

void VorlaModuleLayerLogin::OnSdkLogin(const SdkLoginInfo& info) {
  G_Host->analytics().event("login_success");
  LoginRequest request{.uid = info.uid,
                       .channel = ChannelName(G_Settings->VORLA_CHANNEL_ID),
                       .coreVersion = info.version,
                       .way = info.state};
  if (info.state != LoginWay::WECHAT || !info.isWeChatPermission) return SendLogin(request);

  VorlaNativeBridge::WxName();
  VorlaNativeBridge::WxIconUrl();
  // The request is captured by value because the local one is gone when the wait ends. The user
  // data is read only then, to give the two calls above half a second to bring in the name and
  // picture.
  after(WECHAT_PROFILE_WAIT, [request]() mutable {
    const VorlaUserData& user = G_VorlaAllData->GetUserData();
    request.weChat = {.pictureUrl = user.GetWeChatUrl(), .nickname = user.GetWeChatNick()};
    SendLogin(request);
  });
}

void VorlaModuleLayerLogin::HideButton() {
  if (G_Settings->IsIos()) return;
  if (SdkRemembersAccounts()) {
    // A show still pending from an earlier setback would bring the buttons back in the middle of
    // this login.
    stopAction(SHOW_TAG);
    _loadingTips->setVisible(true);
    SetButtonsVisible(false);
  } else {
    // With an older core the buttons stay visible, so the lock makes Press ignore further presses
    // for one second.
    _lock = true;
    after(LOCK_TIME, [this] { _lock = false; });
  }
}

void VorlaModuleLayerLogin::ShowButton() {
  _loadingTips->setVisible(false);
  // Setbacks in quick succession lead to a single show, counted from the last: with events at 0
  // and 0.1 seconds the buttons appear at 0.3.
  stopAction(SHOW_TAG);
  const auto show = [this] { SetButtonsVisible(true); };
  after(SHOW_DELAY, show, SHOW_TAG);
}

void VorlaModuleLayerLogin::SetButtonsVisible(bool visible) const {
  for (const auto& button : _row) {
    button->setVisible(visible);
  }
}

void VorlaModuleLayerLogin::OnHighlightButton(const Handle<Widget>& control) {
  // Height and ring mark the choice instead of the highlight. As the base class calls
  // OnUnHighlightButton only for highlighted controls, Raise lowers the other buttons itself.
  control->setHighlighted(false);
  Raise(control, RAISE_TIME);
}

void VorlaModuleLayerLogin::Raise(const Handle<Widget>& chosen, Seconds duration) const {
  if (!G_Settings->IsTv()) return;
  for (const auto& button : _row) {
    // Measured from the resting height and not from the present one, so repeated calls do not add
    // up: resting at 100, the chosen button goes to 120 and the others to 100.
    const float y = _restingY + (button == chosen ? RAISE_HEIGHT : 0);
    // An unfinished move would otherwise pull the button towards its old target.
    button->stopAllActions();
    button->runAction(act::moveTo(duration, {button->position().x, y}));
    button->find(FOCUS_RING)->setVisible(button == chosen);
  }
}

}  // namespace vorla
