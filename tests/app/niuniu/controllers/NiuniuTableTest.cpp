/*
 * Plays rounds at the table on both devices and checks the requests sent, the controller's state
 * and the boxes shown. A test pushes the table's events through driver.table, advances time, then
 * compares the screen with what the server received. The order of the pushes and the length of the
 * waits matter, because several checks look at a moment before a change and again after it. Where
 * input differs, the television uses keys and the phone uses taps.
 */
#include <fmt/format.h>

#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/TableDriver.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "peers/niuniu/NiuniuPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace nn;
using NiuniuRound = DeviceTest;
using enum KeyName;

TEST_P(NiuniuRound, BetsDealsAndSettles) {
  TableDriver driver(*this);
  driver.table.player.setGold(50'000);
  driver.enter();
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Enter).size(), 1U);
  EXPECT_FALSE(server.received(VorlaCommand::MARQUEE).empty());
  EXPECT_EQ(G_Audio->music(), "niuniu/music/bgm.mp3");

  driver.table.newGame();
  advance(0.5);
  EXPECT_TRUE(showing("tip0"));
  advance(2);
  EXPECT_EQ(driver.digits("alb_countdown"), "15");
  // The cursor starts on area 1, so on a television BetOnArea needs one press of Right to reach
  // area 2.
  EXPECT_EQ(driver.controller()->GetBetPosition(), 1);
  if (settings.IsTv()) {
    EXPECT_EQ(textOf("tb_canBet1"), "押1000");
  }
  picture("niuniu_betting");

  BetOnArea(*this, driver, 2);
  // One bet is worth a different sum on each device; the television's 1000 is the figure its area
  // caption shows.
  const std::int64_t stake = settings.IsTv() ? 1000 : 5000;
  ASSERT_EQ(driver.sent(NNCommand::NiuNiu_Wager).size(), 1U);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Wager)[0],
            Json::object({{"position", 2}, {"num", stake}}));
  EXPECT_EQ(driver.controller()->ChipCount(), 20U);
  EXPECT_EQ(driver.digits("alb_putted2"), fmt::format("{}", stake));

  driver.table.othersBet(2'000);
  advance(2);
  driver.table.pushCards();
  advance(3);
  picture("niuniu_dealing");
  advance(8);
  // Taken before the account is pushed, to prove that the gold on screen does not change at once:
  // 0.3 seconds later it is still the old figure, and it matches the table's own by the time the
  // account box is up.
  const auto goldBefore = textOf("tb_mygold");
  driver.table.account();
  advance(0.3);
  picture("niuniu_settling");
  EXPECT_EQ(textOf("tb_mygold"), goldBefore);
  ASSERT_TRUE(waitUntil([] { return onTop(NNBox::ACCOUNT); }, 6));
  EXPECT_EQ(textOf("tb_mygold"), fmt::format("{}", driver.table.gold()));
  advance(0.5);
  picture("niuniu_board");
  // With the half second above, this makes 5.2 seconds since the box was seen, by which time it
  // must have closed by itself.
  advance(4.7);
  EXPECT_FALSE(onTop(NNBox::ACCOUNT));
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::WaitNextround);
  EXPECT_TRUE(showing("tip2"));
}

TEST_P(NiuniuRound, AJoinDuringTheDealWaitsAndTheExitNeedsTheServersConsent) {
  TableDriver driver(*this);
  // The phase and the elapsed seconds are set before entering, so the player arrives in the middle
  // of a deal and has to wait for the next newGame() before the state becomes Wager.
  driver.table.phase = NiuniuTable::Phase::Dealing;
  driver.table.secondsIntoRound = 19;
  driver.enter();
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::MidRound);
  EXPECT_EQ(driver.digits("alb_countdown"), "19");
  EXPECT_TRUE(showing("tip2"));
  driver.table.newGame();
  advance(2.5);
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::Wager);
  EXPECT_EQ(driver.digits("alb_countdown"), "15");

  // ASSERT_TRUE returns from this lambda alone, not from the test, so the checks after each call
  // still run if the tip failed to open.
  const auto leave = [&] {
    if (settings.IsTv()) {
      press(Back);
    } else {
      // The menu stays open after its first use.
      if (!showing("btn_menu_exit")) tap("btn_menu_base");
      tap("btn_menu_exit");
    }
    ASSERT_TRUE(onTop(NNBox::TIP));
    Confirm(*this, "btn_double_ok", 1);
  };
  // The answer has to be in place before leave(), which sends the request. An object with an error
  // keeps the player at the table and shows the text; the empty object used later lets the player
  // out.
  server.answer(NNCommand::NiuNiu_Exit, Json::object({{"error", "本局下注未结算"}}));
  leave();
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Exit).size(), 1U);
  EXPECT_TRUE(shows("本局下注未结算"));
  EXPECT_TRUE(driver.controller());

  advance(3);
  server.answer(NNCommand::NiuNiu_Exit, Json::object());
  leave();
  EXPECT_FALSE(driver.controller());
  EXPECT_EQ(G_Audio->music(), "vl_bgMusic.mp3");
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("List_games")); }));
  // The lobby comes back with the cell that enter() chose still selected.
  EXPECT_EQ(showing("List_games").as<VorlaMyListView>()->GetCurSelectedCellIndex(), 3);
}

TEST_P(NiuniuRound, ThePlayerAppliesToBankLeavesTheQueueAndIsAskedBackAfterBanking) {
  TableDriver driver(*this);
  driver.table.player.setGold(30'000'000);
  driver.enter();
  // Looks the sprite up again on each call, so it reports the picture at that moment.
  const auto button = [&] {
    return driver.controller()->find<Sprite>("btn_banker_up/sp_bankerState")->picture();
  };
  if (settings.IsTv()) {
    press(Ok, 1);
  } else {
    tap("btn_banker_up", 1);
  }
  ASSERT_EQ(driver.sent(NNCommand::NiuNiu_Candidate).size(), 1U);
  ASSERT_TRUE(onTop(NNBox::BANKER));
  EXPECT_TRUE(showing("sp_sel4"));
  picture("niuniu_banker");
  if (settings.IsTv()) {
    // The fourth choice is selected when the box opens, so one step left lands on the third, the
    // one the phone taps directly. With 30,000,000 gold it applies with 20,000,000.
    press(Left);
    press(Ok, 1);
  } else {
    tap("btn_do3");
    tap("btn_ok", 1);
  }
  ASSERT_EQ(driver.sent(NNCommand::NiuNiu_Banker_Apply).size(), 1U);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Banker_Apply)[0], Json::object({{"num", 20'000'000}}));
  const auto caption = [] { return showing("btn_ok/sp_bankerState").as<Sprite>()->picture(); };
  EXPECT_EQ(caption(), "niuniu/images/sp_want_unbanker.png");
  EXPECT_EQ(button(), "niuniu/images/sp_banker_waitup.png");

  // The same button now withdraws, as its caption changed after the application, and it asks for
  // confirmation through a tip first.
  Confirm(*this, "btn_ok");
  ASSERT_TRUE(onTop(NNBox::TIP));
  Confirm(*this, "btn_double_ok", 1);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Candidate_Quit).size(), 1U);
  EXPECT_EQ(caption(), "niuniu/images/sp_bankerList_wantup.png");
  EXPECT_EQ(button(), "niuniu/images/sp_banker_wantup.png");
  press(Back);

  driver.table.bankerRound = 10;
  driver.table.newGame();
  advance(1);
  driver.table.endBanking();
  // Brackets the delay of the question: still absent 3.5 seconds after banking ends, present at
  // 4.5.
  advance(3.5);
  EXPECT_FALSE(onTop(NNBox::TIP));
  advance(1);
  ASSERT_TRUE(onTop(NNBox::TIP));
  EXPECT_TRUE(shows("您已连续坐庄10次"));
  Confirm(*this, "btn_double_ok", 1);
  // The count covers the whole test: the first request came from opening the banker box, the
  // second from accepting this tip.
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Candidate).size(), 2U);
}

VORLA_ON_BOTH_DEVICES(NiuniuRound);

}  // namespace
}  // namespace vorla::test
