/*
 * Drives the hall with keys on a TV and with taps elsewhere, and checks the pages, kept lists and
 * requests that result. SetUp() goes through the loading scene until the hall runs and then
 * connects the hub. From there a test typically opens a page with chooseMenu(), lets the scripted
 * server answer or pushes a notice by its code, and reads what shows on screen or what
 * G_ShellState and G_PlayerDetailModel hold. Both kinds of device run the same tests, so steps
 * that need keys sit behind IsTv().
 */
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/SetController.h"
#include "app/doudizhu/standalone/controllers/ShellPopups.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/LoadingScene.h"
#include "app/doudizhu/views/WaitingView.h"
#include "app/lobby/common/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/widget/Slider.h"
#include "support/Shell.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int ACTIVITY = 401;
constexpr int LOGIN_REWARD_VIEW = 137;
constexpr int LUCKY_DRAW_VIEW = 131;

template <class T>
std::size_t count() {
  return allShowing<T>().size();
}

std::vector<std::int64_t> sortsOf(const KeptList& list) {
  std::vector<std::int64_t> sorts;
  for (const Json& entry : list.entries())
    sorts.push_back(entry["sort"].integerOr(-1));
  return sorts;
}

Json withSorts(std::initializer_list<int> sorts) {
  Json list = Json::array();
  for (const int sort : sorts)
    list.push(Json::object({{"sort", sort}}));
  return list;
}

class ShellHall : public ShellTest {
protected:
  void SetUp() override {
    show<LoadingScene>();
    // hall() is empty while another scene runs. A failed ASSERT in SetUp() skips the test body, so
    // tests may use the handle without checking it first.
    ASSERT_TRUE(waitUntil([] { return static_cast<bool>(hall()); }));
    connectHub();
  }

  static Handle<HallScene> hall() { return G_Director->runningScene().as<HallScene>(); }

  /// Opens a page of the hall's menu the way the device does.
  void chooseMenu(int item) {
    if (settings.IsTv()) {
      // Menu is pressed only if the menu does not hold the keys already, as it may after an
      // earlier page.
      if (!hall()->hallController().menuController().hasControl()) press(KeyName::Menu);
      // Ten steps left reach item 1 from wherever the focus is among the eleven; item 7 then takes
      // six steps right.
      for (int step = 1; step < 11; ++step)
        press(KeyName::Left, 0.1);
      for (int step = 1; step < item; ++step)
        press(KeyName::Right, 0.1);
      press(KeyName::Ok);
    } else {
      tap("btnMenu" + std::to_string(item));
    }
  }

  void closePage(std::string_view close = "btnClose") { operate(KeyName::Back, close); }

  void push(int code, const Json& data, DoudizhuPeer::Service service = DoudizhuPeer::System) {
    doudizhu.push(service, code, data);
    advance(REPLY_TIME);
  }

  std::size_t sent(DoudizhuPeer::Service service, int type) const {
    return doudizhu.received(service, type).size();
  }
};

VORLA_ON_BOTH_DEVICES(ShellHall);

TEST_P(ShellHall, TheActivityBarAsksOnceAndThenShowsWhatItKeeps) {
  chooseMenu(7);
  advance();
  EXPECT_EQ(sent(DoudizhuPeer::System, ACTIVITY), 1u);
  EXPECT_THAT(sortsOf(G_ShellState->ActivityData), ElementsAre(1, 2, 3));
  ASSERT_EQ(count<ActivityBarController>(), 1u);
  EXPECT_TRUE(shows("新手七日登录礼") && shows("邀请好友得乐豆"));
  EXPECT_TRUE(keepsToTheSafeArea());
  picture("shell-activity");
  closePage();
  EXPECT_EQ(count<ActivityBarController>(), 0u);

  chooseMenu(7);
  EXPECT_EQ(count<ActivityBarController>(), 1u);
  EXPECT_EQ(sent(DoudizhuPeer::System, ACTIVITY), 1u) << "the kept list, without a request";

  // New activities join the kept list and refresh the bar that shows.
  push(130, Json::object({{"errno", 0}, {"list", withSorts({0})}}));
  EXPECT_THAT(sortsOf(G_ShellState->ActivityData), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(hall()->activityBarController()->refreshes(), 1);
  closePage();
  push(132, Json::object({{"errno", 0}, {"list", withSorts({5})}}));
  EXPECT_TRUE(G_ShellState->AnnouncementData.empty()) << "added only to a list that has entries";
}

TEST_P(ShellHall, NewMailJoinsTheKeptMailInOrder) {
  push(112, Json::object({{"errno", 0}, {"mail_unread", 2}, {"list", withSorts({4})}}));
  EXPECT_EQ(G_PlayerDetailModel->mailUnread, 2);
  EXPECT_TRUE(G_ShellState->MailData.empty()) << "only the count, while none is kept";

  // Puts a first entry in directly, because a notice adds mail only to a list that has some.
  G_ShellState->MailData.assign(withSorts({2}).items());
  chooseMenu(2);
  ASSERT_EQ(count<InfoAndMailController>(), 1u);
  // The entries arrive as 3, 1 and the kept one is 2, so the order has to come from sorting and
  // not from arrival.
  push(112, Json::object({{"errno", 0}, {"mail_unread", 3}, {"list", withSorts({3, 1})}}));
  EXPECT_THAT(sortsOf(G_ShellState->MailData), ElementsAre(1, 2, 3));
  EXPECT_TRUE(shows("未读邮件 3"));
  push(112, Json::object({{"errno", 5}, {"mail_unread", 9}}));
  EXPECT_EQ(G_PlayerDetailModel->mailUnread, 3) << "a refused notice changes nothing";

  closePage();
  push(112, Json::object({{"errno", 0}, {"mail_unread", 4}, {"list", Json::array()}}));
  EXPECT_EQ(G_PlayerDetailModel->mailUnread, 4) << "a closed page is left alone";
}

TEST_P(ShellHall, AFloodOfMailKeepsOnlyTheNewestInOrder) {
  G_ShellState->MailData.assign(withSorts({0}).items());
  for (int notice = 0; notice < 100; ++notice) {
    Json list = Json::array();
    // The sorts are scattered, as notice 0 sends 0, 13, 26, 39, 2 and so on, so being new and
    // sorting high are unrelated.
    for (int entry = 0; entry < 10; ++entry)
      list.push(Json::object({{"sort", (notice * 7 + entry * 13) % 50}, {"id", notice}}));
    // Pushed without waiting, unlike push(), so the hundred notices pile up before advance() lets
    // them be handled.
    doudizhu.push(DoudizhuPeer::System, 112,
                  Json::object({{"errno", 0}, {"mail_unread", notice}, {"list", list}}));
  }
  advance();
  EXPECT_EQ(G_PlayerDetailModel->mailUnread, 99);
  const std::vector<Json>& mail = G_ShellState->MailData.entries();
  ASSERT_EQ(mail.size(), KeptList::LONGEST);
  EXPECT_TRUE(std::ranges::is_sorted(sortsOf(G_ShellState->MailData)));
  // Ids 90 to 99 belong to the last ten notices. The entry kept from the start has no id, reads as
  // 0 and must have been dropped too.
  EXPECT_TRUE(std::ranges::all_of(mail, [](const Json& kept) {
    return kept["id"].integerOr(0) >= 90;
  })) << "the newest ten notices";
}

TEST_P(ShellHall, TheServersPagesOpenFromItsReplies) {
  chooseMenu(5);
  advance();
  EXPECT_EQ(sent(DoudizhuPeer::Game, LUCKY_DRAW_VIEW), 1u);
  ASSERT_EQ(count<LuckyDrawController>(), 1u);
  EXPECT_EQ(count<WaitingView>(), 0u);
  EXPECT_TRUE(shows("1000乐豆") && shows("神秘礼包") && shows("今日剩余抽奖 1 次"));
  EXPECT_TRUE(keepsToTheSafeArea());
  picture("shell-lucky-draw");
  closePage();

  chooseMenu(8);
  advance();
  ASSERT_EQ(count<LoginRewardController>(), 1u);
  EXPECT_TRUE(shows("第7天") && shows("500乐豆") && shows("已连续登录 3 天"));
  EXPECT_TRUE(keepsToTheSafeArea());
  picture("shell-login-reward");
  closePage();
  EXPECT_EQ(count<ShellPopup>(), 0u);
}

TEST_P(ShellHall, RefusedPagesSayWhyAndPushedRewardsOpenNothing) {
  // With the game service stalled, the test itself supplies the replies and can choose their
  // content and moment.
  doudizhu.stall(DoudizhuPeer::Game);
  chooseMenu(5);
  EXPECT_EQ(sent(DoudizhuPeer::Game, LUCKY_DRAW_VIEW), 1u);
  push(132, Json::object({{"errno", 1}, {"error", "抽奖未开放"}}), DoudizhuPeer::Game);
  EXPECT_EQ(count<GeneralPurposeAlertController>(), 1u);
  EXPECT_TRUE(shows("温馨提示") && shows("抽奖未开放"));
  operate(KeyName::Ok, "btnOk");

  chooseMenu(8);
  EXPECT_EQ(sent(DoudizhuPeer::Game, LOGIN_REWARD_VIEW), 1u);
  // With isPush set the message opens no page, even though a request for this one is waiting.
  push(138, Json::object({{"errno", 0}, {"isPush", 1}}), DoudizhuPeer::Game);
  EXPECT_EQ(count<LoginRewardController>(), 0u);
  advance(WaitingView::LONGEST_WAIT);
  EXPECT_EQ(count<WaitingView>(), 0u) << "the waiting view goes by itself";
  // The plain reply comes after the waiting view is gone and still opens the page.
  push(138, Json::object({{"errno", 0}}), DoudizhuPeer::Game);
  EXPECT_EQ(count<LoginRewardController>(), 1u);
}

TEST_P(ShellHall, AsksTheHostForTheBalanceWhereItCan) {
  struct Case {
    host::Platform platform;
    bool verGE120;
    std::ptrdiff_t asked;
  };
  for (const Case each : {Case{host::Platform::Android, true, 1},
                          {host::Platform::Android, false, 0},
                          {host::Platform::Mac, true, 0}}) {
    G_Settings->platform = each.platform;
    verGE120 = each.verGE120;
    // Cleared each round, so that a call made for an earlier platform is not counted again.
    host().calls.clear();
    enterHallScene();
    advance();
    EXPECT_EQ(std::ranges::count(host().calls, "pullbalance"), each.asked)
        << "on " << static_cast<int>(each.platform) << ", " << each.verGE120;
  }
}

TEST_P(ShellHall, TheHallKeepsToTheSafeAreaWithEitherEndOfItsMenuFocused) {
  EXPECT_TRUE(keepsToTheSafeArea());
  if (!settings.IsTv()) return;
  press(KeyName::Menu);
  for (const KeyName toward : {KeyName::Left, KeyName::Right}) {
    for (int step = 1; step < 11; ++step)
      press(toward, 0.1);
    // Lets the focused item finish growing, since its full size is what may cross the edge.
    advance(0.3);
    EXPECT_TRUE(keepsToTheSafeArea()) << "grown by the focus";
  }
}

TEST_P(ShellHall, TheMenuOpensEveryPageAndGivesTheKeysBack) {
  // Items 5, 7, 8 and 10 have tests of their own for their replies, lists and volumes.
  for (const int item : {1, 2, 3, 4, 6, 9, 11}) {
    chooseMenu(item);
    EXPECT_EQ(count<ShellPopup>(), 1u) << "item " << item;
    EXPECT_TRUE(keepsToTheSafeArea()) << "item " << item;
    picture("shell-page-" + std::to_string(item));
    closePage();
    EXPECT_EQ(count<ShellPopup>(), 0u);
  }
  if (!settings.IsTv()) return;
  // The menu still holds the keys after the last page closes, so Back has to release them before
  // Right and Ok can reach the hall's own buttons.
  press(KeyName::Back);
  EXPECT_FALSE(hall()->hallController().menuController().hasControl());
  press(KeyName::Right);
  press(KeyName::Ok);
  EXPECT_FALSE(hall()) << "the contest button leads to the sign-up board";
}

TEST_P(ShellHall, TheVolumesKeepToTheirBoundsAndOnlyCloseStoresThem) {
  chooseMenu(10);
  auto& dialog = *allShowing<SetController>().front();
  const auto music = showing("musicUISlider").as<Slider>();
  // Percentages round up: 57.2 gives 58, where the nearest whole number would be 57.
  music->setValue(57.2F);
  EXPECT_EQ(dialog.percentOf(SetController::Row::Music), 58);
  music->setValue(3);
  dialog.onBtnMusicLeftClicked();
  EXPECT_EQ(dialog.percentOf(SetController::Row::Music), 0);
  EXPECT_DOUBLE_EQ(G_Audio->musicVolume(), 0);
  for (int step = 0; step < 30; ++step)
    dialog.onBtnMusicRightClicked();
  EXPECT_EQ(dialog.percentOf(SetController::Row::Music), 100);

  dialog.onBtnSoundeffectLeftClicked();
  // Calls close() directly instead of using the close button: the new volume is already heard, but
  // nothing is stored.
  dialog.close();
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.95) << "heard at once";
  EXPECT_FALSE(G_ShellState->GameStateStorage->load().has("soundeffectExp")) << "but not kept";
}

TEST_P(ShellHall, TheChannelsNicknameReplacesTheDefaultOneOnly) {
  nickname = "渠道玩家";
  G_PlayerDetailModel->coolnum = "777";
  // 新手 followed by the coolnum is the default name, so the channel's one replaces it. 老玩家 below
  // has another form and stays, though the channel still offers its name.
  G_PlayerDetailModel->nickname = "新手777";
  enterHallScene();
  advance();
  EXPECT_EQ(G_PlayerDetailModel->nickname, "渠道玩家");
  G_PlayerDetailModel->nickname = "老玩家";
  enterHallScene();
  advance();
  EXPECT_EQ(G_PlayerDetailModel->nickname, "老玩家");
}

}  // namespace
}  // namespace vorla::test
