/*
 * Runs the hall: menu events from the hall layer open pages at once or send a request, and the
 * reply, arriving on the hub, opens the page. A waiting view covers the time between the two, and
 * a refused reply becomes an alert. Pushed mail, activities and announcements go into the lists of
 * G_ShellState and refresh the page that shows them. The layer's signals are connected in
 * OnCreate, while the hub's listeners last from onEnter to onExit.
 */
#include "app/doudizhu/standalone/scenes/HallScene.h"

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/services/SytemRPCService.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/SetController.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/doudizhu/views/WaitingView.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

using enum HallMenuEvent;
namespace Network = Events::Network;

constexpr PopupOptions PAGE{.nooverlay = true};

std::string_view analyticsName(HallMenuEvent event) {
  switch (event) {
    case WANT_SHOW_PERSONAL_DETAIL: return "personal_data";
    case WANT_SHOW_MAIL: return "mail";
    case WANT_SHOW_GIFT: return "get_gift";
    case WANT_SHOW_SHOP: return "shop";
    case WANT_LUCKYDRAW: return "lucky_draw";
    case WANT_GAMERANK: return "game_rank";
    case WANT_ACTIVITYBAR: return "activity_bar";
    case WANT_LOGINREWARD: return "login_reward";
    case WANT_SHOW_WEIHELPER: return "weihelper";
    case WANT_SHOW_SETTING: return "setting";
    case WANT_SHOW_TUTORIAL: return "help";
    // Giving up control opens no page; it gets the empty name, which logEvent skips.
    case WANT_RELEASE_CONTROL: break;
  }
  return {};
}

/// Only where the platform's analytics is switched on, which no edition of the shell does.
void logEvent(std::string_view name) {
  if (!name.empty()) logDebug("analytics event {}", name);
}

}  // namespace

// Builds a page from the arguments and shows it with the PAGE options. The body stands in this
// source file, so only code in here can use it.
template <class T, class... Args>
Handle<T> HallScene::open(Args&&... args) {
  return popups().createPopup(create<T>(std::forward<Args>(args)...), PAGE);
}

void HallScene::OnCreate() {
  BaseScene::OnCreate();
  showVirtualKeypad();
  enableKeypad();
  addSpriteFrames(
      {"ani-loading.plist", "ui-common.plist", "ani-prize.plist", "ani-prizedown.plist"});
  if (G_ShellApp->isVerGE120()) DeviceHelper::pullbalance();

  const auto channelNickname = G_ShellApp->channelNickname();
  PlayerDetailModel& player = *G_PlayerDetailModel;
  // Only a nickname that is exactly "新手" followed by the player's coolnum is replaced, such as
  // "新手123" for the number 123. A name of any other form is kept. This comes before the hall layer
  // is created, so the layer is built with the new name.
  if (channelNickname && player.nickname == "新手" + player.coolnum) {
    player.nickname = *channelNickname;
  }

  _hallController = addChild(create<HallLayerController>(), -1);
  _hallController->loadUIComponents();
  Node& events = nodeEventLayer();
  events.keep(_hallController->menuController().events.connect(
      [this](HallMenuEvent event) { handleMenu(event); }));
  events.keep(_hallController->OnMenuClickedEvent.connect([this] { handleMenuClicked(); }));
  events.keep(_hallController->OnContestClickedEvent.connect([this] { handleDisplayRoom(); }));
}

void HallScene::onEnter() {
  // Starts from an empty list, so that entering again cannot leave two listeners for one event.
  _hub.clear();
  const auto on = [this](auto event, auto handler) {
    _hub.push_back(G_RPCProxy->addEventListener(event, handler));
  };
  on(Network::LuckyDrawViewResult, [this](const ReplyEvent& it) { handleLuckyDrawViewResult(it); });
  on(Network::LoginRewardViewResult,
     [this](const ReplyEvent& it) { handleLoginRewardViewResult(it); });
  on(Network::ActivityBarResult, [this](const ReplyEvent& it) { handleActivityBarResult(it); });
  on(Network::ActivityResult, [this](const ReplyEvent& it) { handleActivityResult(it); });
  // Mail arrives as a type of its own. It is packed into a ReplyEvent here so that its handler
  // reads the same kind of JSON as the others.
  on(Network::GetNewMailResult, [this](const NewMail& mail) {
    handleGetNewMailResult({.ok = mail.ok,
                            .data = Json::object({{"mail_unread", mail.mail_unread},
                                                  {"list", Json::array(mail.list)}})});
  });
  on(Network::GetNewActivityResult,
     [this](const ReplyEvent& it) { handleGetNewActivityResult(it); });
  on(Network::GetNewAnnouncementResult,
     [this](const ReplyEvent& it) { handleGetNewAnnouncementResult(it); });
}

void HallScene::onExit() {
  _hub.clear();
}

void HallScene::handleMenu(HallMenuEvent event) {
  logEvent(analyticsName(event));
  switch (event) {
    case WANT_SHOW_PERSONAL_DETAIL: return handleDisplayInfoAndMail("personal");
    case WANT_SHOW_MAIL: return handleDisplayInfoAndMail("mail");
    case WANT_SHOW_GIFT:
      popups().createPopup(create<GiftBagController>(&_hallController->playerDetailController()),
                           {.name = "giftBag", .nooverlay = true});
      return;
    case WANT_SHOW_SHOP: open<ShopController>(); return;
    case WANT_LUCKYDRAW:
      // The waiting view stays until handleLuckyDrawViewResult hides it, which it does for a
      // refusal too.
      UIHelper::showWaiting();
      return G_RPCProxy->sendRequest(GameRPCService::luckyDrawView());
    case WANT_GAMERANK: open<GameRankController>(); return;
    case WANT_ACTIVITYBAR: return handleActivityBar();
    case WANT_LOGINREWARD:
      UIHelper::showWaiting();
      return G_RPCProxy->sendRequest(GameRPCService::loginRewardView());
    case WANT_SHOW_WEIHELPER: open<WeihelperController>(); return;
    case WANT_SHOW_SETTING: open<SetController>(); return;
    case WANT_SHOW_TUTORIAL: open<HelpController>(); return;
    // The counterpart of handleMenuClicked: the hall layer takes back the focus that the menu was
    // given.
    case WANT_RELEASE_CONTROL: return _hallController->regainFocus();
  }
}

void HallScene::handleMenuClicked() {
  logEvent("hall_menu");
  _hallController->menuController().takeControl();
}

void HallScene::handleDisplayRoom() {
  G_Director->replaceScene(create<SignUpScene>());
}

void HallScene::handleDisplayInfoAndMail(std::string_view kind) {
  // The handle is kept so that mail arriving later can update the open page.
  infoAndMailController_ =
      open<InfoAndMailController>(kind, &_hallController->playerDetailController(), this);
}

void HallScene::handleActivityBar() {
  // A kept list opens the page without a request. Otherwise handleActivityResult stores the reply
  // and opens it; if that reply holds no entries, the list stays empty and the next click asks
  // again.
  if (!G_ShellState->ActivityData.empty()) return openActivityBar();
  UIHelper::showWaiting();
  G_RPCProxy->sendRequest(SytemRPCService::activity());
}

void HallScene::openActivityBar() {
  activityBarController_ = open<ActivityBarController>(this);
}

void HallScene::alertRefusal(const ReplyEvent& event) {
  open<GeneralPurposeAlertController>(TABLE_TIP_TITLE, event.data["error"].textOr());
}

void HallScene::handleLuckyDrawViewResult(const ReplyEvent& event) {
  UIHelper::hideWaiting();
  if (!event.ok) return alertRefusal(event);
  open<LuckyDrawController>(event.data, _hallController.get());
}

void HallScene::handleLoginRewardViewResult(const ReplyEvent& event) {
  UIHelper::hideWaiting();
  if (!event.ok) return alertRefusal(event);
  open<LoginRewardController>(event.data, _hallController.get());
}

void HallScene::handleActivityResult(const ReplyEvent& event) {
  UIHelper::hideWaiting();
  if (!event.ok) return alertRefusal(event);
  // Stored before the page opens, and in place of the old list rather than added to it.
  G_ShellState->ActivityData.assign(event.data["list"].items());
  openActivityBar();
}

void HallScene::handleActivityBarResult(const ReplyEvent& event) {
  UIHelper::hideWaiting();
  if (!event.ok) return alertRefusal(event);
  // This page is built from the reply's own data. Neither the kept list nor activityBarController_
  // is touched, so pushed news does not refresh it.
  open<ActivityBarController>(nullptr, event.data);
}

void HallScene::handleGetNewMailResult(const ReplyEvent& event) {
  if (!event.ok) return;
  // The unread count is taken over even when no mail is kept and the list below is left alone.
  G_PlayerDetailModel->mailUnread = event.data["mail_unread"].smallIntegerOr(0);
  // New mail joins only mail that is kept already.
  KeptList& mail = G_ShellState->MailData;
  if (!mail.empty()) mail.prepend(event.data["list"].items());
  if (!infoAndMailController_) return;
  infoAndMailController_->updateMailNum();
  // The page can be open without a mail list, so the pointer is tested separately.
  if (MailListController* list = infoAndMailController_->mailController()) list->refreshTableView();
}

void HallScene::handleGetNewActivityResult(const ReplyEvent& event) {
  if (!event.ok) return;
  KeptList& activities = G_ShellState->ActivityData;
  // A push must not start an empty list. handleActivityBar takes any entries as the full list, so
  // a single pushed activity would open the page with that one alone and the rest would not be
  // fetched.
  if (!activities.empty()) activities.append(event.data["list"].items());
  if (activityBarController_ && !activityBarController_->tableViewName_.empty()) {
    activityBarController_->refreshTableView();
  }
}

void HallScene::handleGetNewAnnouncementResult(const ReplyEvent& event) {
  if (!event.ok) return;
  KeptList& announcements = G_ShellState->AnnouncementData;
  if (!announcements.empty()) announcements.append(event.data["list"].items());
  // Activities and announcements share one page, so both handlers refresh the same controller.
  if (activityBarController_ && !activityBarController_->tableViewName_.empty()) {
    activityBarController_->refreshTableView();
  }
}

// Reached only when the keypad's last receiver is the scene itself or has refused the word. The
// two words known here are turned into the Up and Back keys.
bool HallScene::onVoiceInput(std::string_view word) {
  // The hall has no keys of its own for these, so the words only wake the host's focus.
  if (word == "菜单") {
    clickForFocus();
    return onKeypadUp();
  }
  if (word == "return") return onKeypadBack();
  return false;
}

}  // namespace vorla::ddz
