/*
 * Puts the hall's message boxes on screen and checks what they show, which key or tap puts them
 * away, and what their answers set off. A test enters the lobby online or offline, raises a box by
 * a key, by OpenBox or ShowTips, or by a push from the test server, steps frames with advance, and
 * then reads boxCount, onTop and textOf. The Dialogs tests run on both devices and branch on
 * settings.IsTv() where a remote and a touch screen need different input. The sweep over the box
 * types at the end runs once, on the plain HallTest.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "host/VideoPlayer.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using testing::Contains;

using Dialogs = DeviceTest;
VORLA_ON_BOTH_DEVICES(Dialogs);

TEST_P(Dialogs, TheExitBoxShowsTheSummaryAndQuits) {
  enterLobby();
  press(KeyName::Back);
  EXPECT_EQ(textOf("Text_all"), "86 场");
  EXPECT_EQ(textOf("Text_champion"), "7 场");
  picture("logout");
  choose("Button_play");
  EXPECT_EQ(boxCount(), 0);

  // The second round answers with an empty statistics list: the rotary table is then gone, and the
  // action image is centred at x 960.
  server.answer(VorlaCommand::LOGOUT, Json::object({{"statistics", Json::array()}}));
  press(KeyName::Back);
  EXPECT_FALSE(showing("Image_rotary_table"));
  EXPECT_FLOAT_EQ(showing("Image_action")->worldBox().center().x, 960);
  // Quitting is tried on a host that cannot exit. The server still gets its one notice, and the
  // director must have ended.
  host().canExit = false;
  choose("Button_quit");
  EXPECT_EQ(server.received(VorlaCommand::EXIT_NOTICE).size(), 1);
  EXPECT_TRUE(G_Director->hasEnded());
}

TEST_P(Dialogs, AnAnswerRunsOnceEvenIfItClosesItsOwnBox) {
  enterLobbyOffline();
  int answers = 0;
  // Changes the module and opens a tip from within the box's own callback, so the box may go away
  // while its answer is still running. The count shows whether the answer ran again, and the tip
  // must outlast the change.
  const auto changeModule = [&answers] {
    ++answers;
    G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZJJ);
    ShowTips("已删除");
  };
  OpenBox(MB_TWO_BUTTON, {.text = "是否确定删除邮件?", .onLeft = changeModule});
  advance();
  // Focus starts on the button without a callback, so the deletion has to be chosen on purpose.
  EXPECT_EQ(focused(), "Button_right");
  choose("Button_left");
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(onTop(MB_TIPS));
}

TEST_P(Dialogs, OnlyItsAnswersPutAwayTheBoxOfALostConnection) {
  enterLobby();
  server.drop();
  advance(1);
  ASSERT_TRUE(shows("服务器连接已断开"));
  // Nothing would bring it back where no request goes out, as at a contest table.
  press(KeyName::Back);
  // The corner lies outside the box. Neither this tap nor the Back before it may lower the count.
  tapAt({10, 10});
  EXPECT_EQ(boxCount(), 1);
  EXPECT_TRUE(onTop(MB_TWO_BUTTON));
  choose("Button_left", 2);
  EXPECT_EQ(boxCount(), 0);
  EXPECT_EQ(server.received(VorlaCommand::RE_LOGIN).size(), 1);

  // Any other question still goes on Back, without either answer.
  int answers = 0;
  // Both answers raise the same counter, so a zero proves that neither ran.
  OpenBox(MB_TWO_BUTTON, {.text = "是否确定删除邮件?",
                          .onLeft = [&answers] { ++answers; },
                          .onRight = [&answers] { ++answers; }});
  advance();
  press(KeyName::Back);
  EXPECT_EQ(boxCount(), 0);
  EXPECT_EQ(answers, 0);
}

TEST_P(Dialogs, ATipTakesTheKeyOrTapThatClosesIt) {
  enterLobbyOffline();
  OpenBox(MB_ONE_BUTTON, {.text = "活动暂未开放，敬请期待！"});
  advance();
  ShowTips("保存成功");
  // The tip lies over the one-button box, and the touch goes to that box's own button. If the tip
  // let the input through, the box below would close as well and the next check would fail.
  settings.IsTv() ? press(KeyName::Ok) : tap("Button_confirm");
  EXPECT_TRUE(onTop(MB_ONE_BUTTON));
  choose("Button_confirm");
  EXPECT_EQ(boxCount(), 0);
}

TEST_P(Dialogs, OneKeyPutsAwayAFloodOfTipsAndThoseStillOnTheirWay) {
  enterLobby();
  // Drop-down tips and level-ups, far more than are handed on in a frame.
  for (int index = 1; index <= 1500; ++index) {
    server.push(VorlaCommand::DROP_DOWN_TIPS,
                Json::object({{"msg", fmt::format("提示{}", index)}}));
    // The level runs from 1 to 90 and starts over, so index 89 gives 90 and index 90 gives 1.
    // Neighbouring pushes therefore differ in level.
    server.push(VorlaCommand::PLAYER_CHANGE,
                Json::object(
                    {{"old", Json::object()}, {"new", Json::object({{"level", index % 90 + 1}})}}));
  }
  // Long enough for the first tips to show, yet much of the 3000 pushes is still to come when the
  // key is pressed.
  advance(0.2);
  ASSERT_TRUE(onTop(MB_TIPS));
  settings.IsTv() ? press(KeyName::Ok) : tapAt({960, 540});
  EXPECT_EQ(boxCount(), 0);
  // The rest of the flood is handed on meanwhile, and shows nothing.
  for (int step = 0; step < 20 && boxCount() == 0; ++step)
    advance(0.2);
  // The loop stops at the first box it meets, so this catches a tip that was up after one of its
  // 20 steps, 4 seconds in all, and not just after the last.
  EXPECT_EQ(boxCount(), 0);
  EXPECT_FALSE(shows("提示1500"));
  // The next key is the lobby's again, and a tip that comes after the key shows.
  press(KeyName::Back);
  EXPECT_TRUE(onTop(MB_LOGOUT));
  server.push(VorlaCommand::DROP_DOWN_TIPS, Json::object({{"msg", "新的提示"}}));
  advance();
  EXPECT_TRUE(shows("新的提示"));
}

TEST_P(Dialogs, ATextTooLongForItsBoxEndsInsideIt) {
  enterLobby();
  std::string text;
  // The shift binds tighter than the comparison, so the text grows until it holds at least 15 *
  // 1048576 = 15728640 bytes.
  while (text.size() < 15 << 20)
    text += "服务器将于今晚维护，请您提前下线。";
  // Takes the name into each check, so that a failure tells which of the two boxes it came from,
  // and closes the box to leave none for the next call.
  const auto fitsAndCloses = [this](const char* name) {
    advance(1);
    const auto label = showing("Text_detail").as<Label>();
    ASSERT_TRUE(label) << name;
    EXPECT_LE(label->textSize().height, label->box().height) << name;
    EXPECT_LE(label->textSize().width, label->box().width) << name;
    picture(name);
    press(KeyName::Back);
    EXPECT_EQ(boxCount(), 0) << name;
  };
  OpenBox(MB_ONE_BUTTON, {.text = text});
  fitsAndCloses("one_button_cut");
  OpenBox(MB_TWO_BUTTON, {.text = text});
  fitsAndCloses("two_button_cut");
}

TEST_P(Dialogs, TheHostsNoticeShowsOnce) {
  enterLobbyOffline();
  host().notice.emit("此设备不支持支付");
  EXPECT_EQ(boxCount(), 1);
}

TEST_P(Dialogs, BeingPutOutEndsTheAppWithoutANotice) {
  enterLobby();
  server.push(VorlaCommand::VL_KICKED_OUT, Json::object({{"msg", "服务器即将维护，请稍后再来。"}}));
  advance();
  EXPECT_EQ(textOf("Text_detail"), "服务器即将维护，请稍后再来。");
  picture("kicked_out");
  settings.IsTv() ? press(KeyName::Menu) : tapAt({10, 10});
  EXPECT_THAT(host().calls, Contains("exitApp"));
  // Quitting from the exit box sends this notice, but being put out must not.
  EXPECT_TRUE(server.received(VorlaCommand::EXIT_NOTICE).empty());
}

TEST_P(Dialogs, WorkingAControlClicksOnce) {
  enterLobby();
  const auto clicks = [this] { return std::ranges::count(sounds, "s_btn_click.mp3"); };
  // Drops the sounds made on the way into the lobby. The counts below then add up from zero, one
  // for each control worked.
  sounds.clear();
  choose("Button_shop", 1);
  EXPECT_EQ(clicks(), 1);
  chooseCell("List_shop", 1);
  EXPECT_EQ(clicks(), 2);
  settings.IsTv() ? press(KeyName::Back) : tap("Button_back");
  EXPECT_EQ(clicks(), 3);
}

TEST_P(Dialogs, TheVideoBoxClosesWhenTheVideoEnds) {
  enterLobbyOffline();
  OpenBox(MB_MEDIA_PLAYER, web.url("/intro.mp4"));
  advance(1);
  picture("video");
  // The end of the video closes the box by itself, with no key or tap.
  host().videoPlayer().completed.emit();
  EXPECT_EQ(boxCount(), 0);
}

TEST_F(HallTest, EveryBoxHasAClass) {
  // The sweep stops here, so a new box type with a higher number goes unchecked until this is
  // raised.
  constexpr int LAST_BOX_TYPE = 68;
  boot();
  // Collects the types instead of failing at the first, so one run names them all.
  std::vector<int> lacking;
  for (int type = 1; type <= LAST_BOX_TYPE; ++type) {
    if (!G_VorlaMsgBoxDefine->IsRegistered(type)) lacking.push_back(type);
  }
  EXPECT_THAT(lacking, testing::IsEmpty());
}

}  // namespace
}  // namespace vorla::test
