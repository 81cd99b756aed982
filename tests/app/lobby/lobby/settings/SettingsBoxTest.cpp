/*
 * Checks the settings box and the help box: volumes, tabs, account binding, switching the account
 * and the scrolling questions. Input goes in as keys, taps or drags, and the outcome is read from
 * the audio engine, the user data, the host's recorded calls or the screen. The tests without a
 * server enter the lobby offline; those about accounts need a logged in user. The state kept
 * between two runs is tested by quitting and entering again within one test.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/audio/Audio.h"
#include "engine/widget/ScrollView.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum KeyName;
using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

class SettingsBox : public DeviceTest {
protected:
  void open() { choose("Button_setting"); }
};
VORLA_ON_BOTH_DEVICES(SettingsBox);

TEST_P(SettingsBox, VolumesActAtOnceAndSurviveARestart) {
  enterLobbyOffline();
  open();
  choose("Button_system");
  // The hint names only what the device has.
  EXPECT_TRUE(shows(settings.IsTv() ? "按左右键" : "点按加减号"));
  if (settings.IsTv()) {
    // The numbers fit a start at 100 and steps of 5. Right has no room to go up, three Lefts give
    // 95, 90 and 85 for the music, and after Down one Left gives 95 for the effects.
    press({Down, Right, Left, Left, Left, Down, Left});
  } else {
    for (const char* step : {"music_right", "music_left", "music_left", "music_left"}) {
      tap(std::string("Button_") + step);
    }
    const Rect track = showing("Slider_effect")->worldBox();
    // The drag ends at 95.1% of the track and must settle on a whole 95, which is also what the
    // restart has to bring back as 0.95.
    drag(track.center(), {track.left() + 0.951F * track.size.width, track.center().y});
  }
  EXPECT_DOUBLE_EQ(G_Audio->musicVolume(), 0.85);
  EXPECT_EQ(textOf("Text_effect"), "95");
  picture("settings_system");

  quit();
  enterLobbyOffline();
  EXPECT_DOUBLE_EQ(G_Audio->musicVolume(), 0.85);
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.95);
}

TEST_P(SettingsBox, TheTabsSelectorTakesTheFocusOfADroppedControl) {
  enterLobbyOffline();
  open();
  EXPECT_FALSE(showing("Button_wechat"));
  press(Up);
  EXPECT_EQ(focused(), "Button_exit");
  // Changing the tab takes Button_exit away while it has the focus. The focus must pass to the
  // tab's selector, or the keys that follow would start from a control that is gone.
  tap("Button_system");
  EXPECT_EQ(focused(), "Button_system");
  press({Down, Up, Left, Down, Down, Ok});
  EXPECT_TRUE(onTop(MB_LOGOUT));
  // The logout box replaces the settings instead of lying on top of them.
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(SettingsBox, OnlyAGuestIsOfferedBinding) {
  enterLobby();
  open();
  EXPECT_EQ(textOf("Text_name"), "小明  ( 游客登录 )");
  picture("settings_account");
  choose("Button_upgrade");
  choose("Button_wechat");
  // Prefixes are enough here, because the call may carry an argument on one device and none on the
  // other.
  EXPECT_THAT(host().calls, IsSupersetOf({StartsWith("bindAccount"), StartsWith("bindWeChat")}));
  tap("Button_back");

  // The account is changed while the box is closed, so the reopened box has to build its name line
  // and buttons from the new kind.
  G_VorlaAllData->GetUserData().SetIsGuest(AccountKind::Phone);
  G_VorlaAllData->GetUserData().SetIPhone("13800001111");
  open();
  EXPECT_EQ(textOf("Text_name"), "小明\n( 手机登录 13800001111 )");
  EXPECT_FALSE(showing("Button_upgrade"));
}

TEST_P(SettingsBox, SwitchingTheAccountLeadsToTheLogin) {
  enterLobby();
  open();
  // The row in the path tells this button from the Button_account of the login page.
  choose("Row_account/Button_account", 0.3);
  EXPECT_THAT(server.codes(), Contains(VorlaCommand::LOGOUT_TO_LOGIN_PAGE));
  EXPECT_THAT(host().calls, Contains("changeAccount"));
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOGIN);
}

using HelpBox = DeviceTest;
VORLA_ON_BOTH_DEVICES(HelpBox);

TEST_P(HelpBox, TheQuestionsScrollInTenthsWhicheverTabShows) {
  enterLobbyOffline();
  OpenBox(MB_HELP);
  // Up has no effect at the top, and the three Downs make 0.3 although the questions are hidden at
  // that time.
  press({Up, Down, Down, Down});
  EXPECT_EQ(textOf("Text_version"), "当前版本号: 2.0.0");
  EXPECT_FALSE(showing("ScrollView_que"));
  picture("help_service");

  choose("Button_question");
  EXPECT_FALSE(shows("当前版本号"));
  const auto page = showing("ScrollView_que").as<ScrollView>();
  EXPECT_NEAR(page->offset() / page->maxOffset(), 0.3, 0.001);
  picture("help_questions");
  // Eight Downs from 0.3 would reach 1.1, but the page stops at 1.0, so the final Up leaves 0.9.
  press({Down, Down, Down, Down, Down, Down, Down, Down, Up});
  EXPECT_NEAR(page->offset() / page->maxOffset(), 0.9, 0.001);
  tap("Button_back");
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
