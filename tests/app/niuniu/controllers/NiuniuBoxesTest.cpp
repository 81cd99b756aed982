/*
 * Opens the trend, settlement and help boxes over a table that TableDriver sets up, by keys on a
 * television and by touch on a phone. The driver enters the table before a box is opened, and a
 * history must be filled in before that.
 */
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/controllers/TableDriver.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "engine/audio/Audio.h"
#include "engine/input/EventBus.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/Storage.h"

namespace vorla::test {
namespace {

using namespace nn;
using NiuniuBoxes = DeviceTest;

std::size_t Marks(std::string_view picture) {
  std::size_t count = 0;
  for (const auto& sprite : allShowing<Sprite>()) {
    if (sprite->name() == "mark" && sprite->picture() == picture) ++count;
  }
  return count;
}

TEST_P(NiuniuBoxes, TheTrendShowsTheLastElevenRoundsLatestAtTheLeft) {
  TableDriver driver(*this);
  driver.table.histories.assign(14, R"({"1": true})");
  // Of 15 rounds the last 11 show, with four marks each. Every round has one winning area, here
  // area 2, so 11 marks win and 33 fail. An area that is not named counts as lost, and the text
  // "true" counts as a win.
  driver.table.histories.push_back(R"({"1": false, "2": "true"})");
  driver.enter();
  if (settings.IsTv()) {
    press(KeyName::Right);
    press(KeyName::Ok, 1);
  } else {
    tap("btn_trend", 1);
  }
  ASSERT_TRUE(onTop(NNBox::HISTORY));
  EXPECT_EQ(Marks("niuniu/images/sp_trend_win.png"), 11U);
  EXPECT_EQ(Marks("niuniu/images/sp_trend_failed.png"), 33U);
  const auto cell = showing("p_st1");
  EXPECT_FALSE(cell);
  picture("niuniu_trend");
  press(KeyName::Back);
  EXPECT_FALSE(onTop(NNBox::HISTORY));
}

TEST_P(NiuniuBoxes, TheBoardClosesOnceAndIgnoresOkInItsLastSecond) {
  TableDriver driver(*this);
  driver.enter();
  int closes = 0;
  const auto closed = G_Events->subscribe(NNEvent::accountClosedListener, [&] { ++closes; });
  OpenBox(
      NNBox::ACCOUNT,
      AccountBoard{.account = {.profit = 0, .rank_info = {{.nickname = "甲", .win_num = 20'000}}}});
  advance(4.2);
  // By now the board is in its last second: OK must not close it, and its own clock then does, so
  // the closing is announced once.
  Confirm(*this, "btn_ok");
  EXPECT_TRUE(onTop(NNBox::ACCOUNT));
  EXPECT_EQ(textOf("tb_name1"), "甲");
  advance(1);
  EXPECT_FALSE(onTop(NNBox::ACCOUNT));
  EXPECT_EQ(closes, 1);
  EXPECT_NE(std::ranges::find(sounds, "niuniu/music/tie.mp3"), sounds.end());
}

TEST_P(NiuniuBoxes, HelpOpensAndThePhoneMenuTurnsTheSoundOffAndOn) {
  TableDriver driver(*this);
  driver.enter();
  if (settings.IsTv()) {
    press(KeyName::Right);
    press(KeyName::Right);
    press(KeyName::Ok);
  } else {
    tap("btn_menu_base");
    tap("btn_menu_help");
  }
  ASSERT_TRUE(onTop(NNBox::HELP));
  picture("niuniu_help");
  Confirm(*this, "btn_ok");
  EXPECT_FALSE(onTop(NNBox::HELP));
  // The sound switch belongs to the phone's menu, so a television is done here.
  if (settings.IsTv()) return;

  tap("btn_menu_music");
  // The fallback of 100 differs from the expected 0, so a volume that was never stored fails the
  // check.
  EXPECT_EQ(G_Storage->getInteger("bg_music_volume", 100), 0);
  EXPECT_EQ(G_Audio->musicVolume(), 0);
  tap("btn_menu_music");
  EXPECT_EQ(G_Storage->getInteger("bg_effect_volume", 100), 100);
  EXPECT_EQ(G_Audio->effectsVolume(), 1);
}

VORLA_ON_BOTH_DEVICES(NiuniuBoxes);

}  // namespace
}  // namespace vorla::test
