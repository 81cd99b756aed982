#include <cmath>

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/TableDriver.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/userdata/NNData.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla::test {
namespace {

using namespace nn;
using enum KeyName;

class NiuniuPhone : public testing::Test, public Hall {
protected:
  NiuniuPhone() : Hall(DeviceModel::Mobile) {}

  void hold(const Node& node, Seconds time) {
    G_Input->beginTouch(node.worldBox().center());
    advance(time);
    G_Input->endTouch(node.worldBox().center());
    advance();
  }
};

using NiuniuTableLife = DeviceTest;
using NiuniuFaults = DeviceTest;

/// The menu buttons that show the focus, and the areas.
int ShownFocus(const TableDriver& driver) {
  int shown = 0;
  for (const char* button : {"btn_banker_up", "btn_trend", "btn_help"})
    shown += driver.controller()->find<Widget>(button)->isHighlighted() ? 1 : 0;
  for (int area = 1; area <= 4; ++area)
    shown += driver.controller()->find(fmt::format("sp_bet_sel{}", area))->isVisible() ? 1 : 0;
  return shown;
}

TEST_F(HallTest, OnATelevisionABoxThatClosesLeavesTheFocusOnTheArea) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  ASSERT_EQ(driver.controller()->GetBetPosition(), 1);
  EXPECT_EQ(ShownFocus(driver), 1);
  press(Back);
  ASSERT_TRUE(onTop(NNBox::TIP));
  press(Back);
  ASSERT_FALSE(onTop(NNBox::TIP));
  EXPECT_TRUE(showing("sp_bet_sel1"));
  EXPECT_EQ(ShownFocus(driver), 1) << "the menu row's highlight stays away";

  // Betting opens under a box that the menu row opened.
  press(Menu);
  EXPECT_TRUE(showing("btn_banker_up").as<Widget>()->isHighlighted());
  press({Right, Right});
  press(Ok);
  ASSERT_TRUE(onTop(NNBox::HELP));
  driver.table.pushCards();
  advance(1);
  driver.table.account();
  advance(6);
  driver.table.newGame();
  advance(2.5);
  ASSERT_TRUE(onTop(NNBox::HELP));
  press(Back);
  ASSERT_EQ(driver.controller()->GetBetPosition(), 1);
  EXPECT_EQ(ShownFocus(driver), 1);
  picture("niuniu_area_focus");
}

TEST_F(NiuniuPhone, AHeldFingerBetsTheChosenChipEverySecondAndContinueBetRepeatsIt) {
  TableDriver driver(*this);
  driver.table.player.setGold(250'000);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  tap("sp_amount2");
  EXPECT_EQ(driver.controller()->GetBetAmount(), 500);
  hold(*driver.controller()->find("sp_bet_sel3"), 2.5);
  const auto wagers = driver.sent(NNCommand::NiuNiu_Wager);
  ASSERT_EQ(wagers.size(), 3U);
  for (const Json& wager : wagers)
    EXPECT_EQ(wager, Json::object({{"position", 3}, {"num", 500}}));

  tap("sp_amount6");
  EXPECT_TRUE(showing("sp_amount6_sel"));
  driver.table.pushCards();
  advance(1);
  driver.table.account();
  advance(8);
  server.forgetRequests();
  driver.table.newGame();
  advance(2.5);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Wager),
            std::vector<Json>{Json::object({{"position", 3}, {"num", 1500}})});

  tap(driver.controller()->find("p_top1/sp_player1"));
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_SitDown),
            std::vector<Json>{Json::object({{"position", 2}})});
  EXPECT_TRUE(showing("p_top1/tb_gold_player1"));
  EXPECT_EQ(textOf("p_top1/tb_name_player1"), "小明");
  picture("niuniu_seated");
}

TEST_F(NiuniuPhone, TheLongestChipLabelsKeepInsideTheirChips) {
  TableDriver driver(*this);
  driver.table.player.setGold(2'000'000);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  tap("sp_amount5");
  ASSERT_EQ(driver.controller()->GetBetAmount(), 100'000);
  for (int chip = 1; chip <= 5; ++chip) {
    const Rect button = showing(fmt::format("sp_amount{}", chip))->worldBox();
    const std::string name = fmt::format("alb_amount{}{}", chip, chip == 5 ? "_0" : "");
    const Rect text = showing(name)->worldBox();
    SCOPED_TRACE(textOf(name));
    // The corners of the figures stay inside the round face and clear of its rim.
    EXPECT_LE(std::hypot(text.size.width, text.size.height) / 2, button.size.width * 0.45F);
    EXPECT_GE(text.size.height, 24) << "still readable";
    EXPECT_NEAR(text.center().x, button.center().x, 1);
  }
  EXPECT_EQ(textOf("alb_amount5_0"), "100000");
  picture("niuniu_chip_labels");
}

TEST_F(NiuniuPhone, WithoutGearsTheChipsStayAndBetsFollowTheLimit) {
  TableDriver driver(*this);
  driver.table.player.setGold(50'000);
  driver.table.wagerGears = false;
  driver.enter();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_USER_INFO);
  advance(1);
  EXPECT_EQ(driver.controller()->GetBetAmount(), 0);
  driver.table.newGame();
  advance(2.5);
  tap(driver.controller()->find("sp_bet_sel1"), 1);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Wager),
            std::vector<Json>{Json::object({{"position", 1}, {"num", 1000}})});
}

TEST_F(NiuniuPhone, TooLittleGoldForTheChipStopsTheBetWithOneBox) {
  TableDriver driver(*this);
  driver.table.player.setGold(3'000);
  driver.table.limitGold = 1'000;
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  hold(*driver.controller()->find("sp_bet_sel1"), 2.5);
  EXPECT_TRUE(driver.sent(NNCommand::NiuNiu_Wager).empty());
  EXPECT_EQ(boxCount(), 1U);
  EXPECT_TRUE(shows("您的金币不足"));
}

TEST_P(NiuniuTableLife, AReconnectLaysTheDeskAgainAndNoticesScrollThenHide) {
  TableDriver driver(*this);
  driver.table.player.setGold(50'000);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  BetOnArea(*this, driver, 1);
  driver.table.othersBet(3'000);
  advance(2);
  server.drop();
  advance();
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_History);
  choose("Button_left", 2);
  ASSERT_EQ(driver.sent(NNCommand::NiuNiu_ReConnect).size(), 1U);
  EXPECT_TRUE(shows("连接已恢复"));
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::Wager);
  const std::int64_t stake = settings.IsTv() ? 1'000 : 5'000;
  EXPECT_EQ(driver.controller()->GetDesktopBet(),
            (AreaAmounts{3'000 + stake, 6'000, 9'000, 12'000}));
  EXPECT_EQ(driver.controller()->GetInvestment()[0], stake);

  advance(3);
  const UnixTime now = G_Clock->now();
  server.push(NNCommand::NiuNiu_B_Broadcast,
              Json::array({Json::object({{"id", 1},
                                         {"count", 2},
                                         {"start_time", now},
                                         {"end_time", now + 60},
                                         {"new_content", "恭喜玩家&坐庄赢得|FFD45E&100万"},
                                         {"notice_type", 0}})}));
  advance(0.5);
  const auto panel = showing("Panel_marquee");
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->children().size(), 2U);
  const Node& first = *panel->children()[0];
  const Node& second = *panel->children()[1];
  EXPECT_FLOAT_EQ(second.position().x, first.position().x + first.size().width + 100);
  advance(30);
  EXPECT_FALSE(showing("Panel_marquee"));
}

TEST_P(NiuniuTableLife, AThousandChipsDrawInAFewCalls) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  server.push(
      NNCommand::NiuNiu_B_BetChanged,
      Json::object({{"maxbet", 250},
                    {"deposits",
                     Json::object({{"1", 90'000}, {"2", 90'000}, {"3", 90'000}, {"4", 90'000}})}}));
  advance(2);
  EXPECT_EQ(driver.controller()->ChipCount(), 1000U);
  picture("niuniu_chips");
  G_Display->forgetPicture();
  G_Display->draw();
  EXPECT_GT(G_Display->stats().drawCalls, 0);
  EXPECT_LT(G_Display->stats().drawCalls, 60);
}

// A frame of the table draws again only what changed in it: nothing while the desk lies still
// between two ticks of the clock, and while the player's chips fly in over a thousand at rest,
// little more than where they were and are, filled once over the layer of what lies still.
TEST_P(NiuniuTableLife, AFrameRedrawsOnlyTheChipsThatMove) {
  // That check draws each frame as it steps, and this test counts what a frame of its own draws.
  if (checksDrawing()) GTEST_SKIP();
  TableDriver driver(*this);
  driver.table.player.setGold(50'000);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  server.push(
      NNCommand::NiuNiu_B_BetChanged,
      Json::object(
          {{"maxbet", 250},
           {"deposits", Json::object({{"1", 2'500}, {"2", 2'500}, {"3", 2'500}, {"4", 2'500}})}}));
  // The first bet also puts away the phone's hint to choose a chip, which bobs until then.
  BetOnArea(*this, driver, 2);
  const auto frame = [this] {
    advance(1.0 / 60);
    G_Display->draw();
    return G_Display->stats();
  };
  for (int at = 0; at < 150; ++at)
    frame();
  ASSERT_EQ(driver.controller()->ChipCount(), 1000U);
  EXPECT_EQ(frame().drawnPixels, 0);

  if (settings.IsTv()) {
    press(Right, 1.0 / 60);
    press(Ok, 0);
  } else {
    tap(driver.controller()->find("sp_bet_sel3"), 0);
  }
  const auto chips = [] {
    std::vector<Handle<Sprite>> shown = allShowing<Sprite>();
    std::erase_if(shown, [](const Handle<Sprite>& chip) {
      return chip->picture() != "niuniu/images/sp_gold.png";
    });
    return shown;
  };
  const auto flying = [&chips] {
    return static_cast<double>(std::ranges::count_if(
        chips(), [](const Handle<Sprite>& chip) { return chip->runningActionCount() > 0; }));
  };
  for (int at = 0; at < 60 && flying() == 0; ++at)
    frame();
  const Size chip = chips().front()->size();
  const float unit = G_Director->pixelsPerUnit();
  const double chipPixels = chip.width * chip.height * unit * unit;
  for (int at = 0; at < 60; ++at) {
    const DrawStats drawn = frame();
    ASSERT_GT(flying(), 0) << at;
    // Where each was and where it is, a little larger on its way, the marks merged.
    EXPECT_LE(static_cast<double>(drawn.drawnPixels), 4 * chipPixels * flying()) << at;
    // Beyond the layer's copy, each chip that moves and the few that landed on it since it was
    // made; the pile beneath them is not drawn again.
    EXPECT_LE(static_cast<double>(drawn.filledPixels - drawn.drawnPixels),
              3 * chipPixels * flying())
        << at;
  }
}

// The deal spreads twenty-five backs out and piles them up again, each over most of the one
// beneath, and deals from the pile: a frame fills the cards beneath only round the one above them.
TEST_P(NiuniuTableLife, TheDealFillsTheCardsBeneathOnlyWhereTheyShow) {
  // That check draws each frame as it steps, and this test counts what a frame of its own draws.
  if (checksDrawing()) GTEST_SKIP();
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  driver.table.pushCards();
  double drawn = 0;
  double filled = 0;
  double worst = 0;
  // The spread, the pile, and the deal of its cards one by one.
  for (int at = 0; at < 4 * 60; ++at) {
    advance(1.0 / 60);
    G_Display->draw();
    const DrawStats frame = G_Display->stats();
    if (frame.drawnPixels == 0) continue;
    drawn += static_cast<double>(frame.drawnPixels);
    filled += static_cast<double>(frame.filledPixels);
    worst = std::max(
        worst, static_cast<double>(frame.filledPixels) / static_cast<double>(frame.drawnPixels));
  }
  ASSERT_GT(drawn, 0);
  // Each card drawn whole, the pixels of the deal were filled 4.2 times, and those of the pile 23.
  EXPECT_LT(filled / drawn, 3);
  EXPECT_LT(worst, 8);
}

// While the crowd bets on and on, every chip at rest lies beneath every chip that moves, so that a
// frame begins with the whole desk as the frame before, which the layer holds.
TEST_P(NiuniuTableLife, ChipsAtRestLieBeneathThoseThatFly) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  for (int push = 1; push <= 8; ++push) {
    driver.table.othersBet(500);
    advance(0.5);
  }
  std::size_t resting = 0;
  std::size_t moving = 0;
  std::size_t buried = 0;  // on their way, beneath one at rest
  for (const Handle<Sprite>& chip : allShowing<Sprite>()) {
    if (chip->picture() != "niuniu/images/sp_gold.png") continue;
    if (chip->runningActionCount() == 0) {
      ++resting;
    } else {
      ++moving;
      if (resting > 0) ++buried;
    }
  }
  EXPECT_GT(resting, 100U);
  EXPECT_GT(moving, 20U);
  EXPECT_EQ(buried, 0U);
}

// The chips that the crowd bets wait beneath its picture, which hides them, until each sets off in
// turn: only then are they drawn, and all count from the first.
TEST_P(NiuniuTableLife, ChipsFromTheCrowdShowAsTheyLeaveItsPicture) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  driver.table.othersBet(5'000);
  const auto chipsShowing = [] {
    std::vector<Handle<Sprite>> chips = allShowing<Sprite>();
    std::erase_if(chips, [](const Handle<Sprite>& chip) {
      return chip->picture() != "niuniu/images/sp_gold.png";
    });
    return chips;
  };
  const Vec2 crowd = showing("sp_player8")->worldBox().center();
  advance(0.4);
  const auto early = chipsShowing();
  EXPECT_FALSE(early.empty());
  EXPECT_LT(early.size(), driver.controller()->ChipCount());
  for (const Handle<Sprite>& chip : early) {
    // One that sets off in this frame has its full fade, and leaves at once.
    const Vec2 place = chip->worldBox().center();
    if (std::hypot(place.x - crowd.x, place.y - crowd.y) < 1) {
      EXPECT_GE(chip->opacity(), 150) << "a chip waits in sight";
    }
  }
  advance(3);
  EXPECT_EQ(chipsShowing().size(), driver.controller()->ChipCount());
}

// The pile that the payout takes off the desk keeps its order as it begins to move: the chip that
// showed on top stays on top.
TEST_P(NiuniuTableLife, ThePayoutTakesThePileOffTheDeskInTheOrderInWhichItLay) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  driver.table.othersBet(5'000);
  advance(3);
  const auto golden = [] {
    std::vector<Handle<Sprite>> chips = allShowing<Sprite>();
    std::erase_if(chips, [](const Handle<Sprite>& chip) {
      return chip->picture() != "niuniu/images/sp_gold.png";
    });
    return chips;
  };
  const std::vector<Handle<Sprite>> resting = golden();
  ASSERT_GT(resting.size(), 20U);
  ASSERT_TRUE(std::ranges::none_of(resting, &Sprite::runningActionCount));
  driver.table.pushCards();
  driver.table.account();
  for (int frame = 0; frame < 600; ++frame) {
    advance(1.0 / 60);
    if (std::ranges::any_of(resting, &Sprite::runningActionCount)) break;
  }
  const auto alsoIn = [](std::vector<Handle<Sprite>> chips,
                         const std::vector<Handle<Sprite>>& others) {
    std::erase_if(chips, [&](const Handle<Sprite>& chip) {
      return std::ranges::find(others, chip) == others.end();
    });
    return chips;
  };
  const std::vector<Handle<Sprite>> moving = alsoIn(golden(), resting);
  ASSERT_GT(moving.size(), 20U);
  EXPECT_TRUE(alsoIn(resting, moving) == moving) << "the pile turned over";
}

TEST_P(NiuniuTableLife, ChipsThatHaveNotSetOffWhenTheRoundMovesOnDoNotLandInTheNext) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  driver.table.othersBet(5'000);
  advance(0.3);
  driver.table.pushCards();
  advance(0.5);
  driver.table.account();
  advance(8);
  driver.table.newGame();
  advance(2);
  const auto chips = allShowing<Sprite>();
  EXPECT_EQ(std::ranges::count(chips, std::string("niuniu/images/sp_gold.png"),
                               [](const Handle<Sprite>& sprite) { return sprite->picture(); }),
            0);
}

// The faults that the table mends

TEST_P(NiuniuFaults, TheLimitOfTheNewRoundIsShownAndAnEntrysBettingTimeIsUsedOnce) {
  TableDriver driver(*this);
  driver.table.player.setGold(12'000);
  driver.table.limitGold = 1'000;
  driver.table.phase = NiuniuTable::Phase::Betting;
  driver.table.secondsIntoRound = 17;
  driver.enter();
  driver.table.othersBet(0);
  advance(0.5);
  EXPECT_FALSE(showing("tip0"));
  for (int bet = 0; bet < 3 && settings.IsTv(); ++bet)
    BetOnArea(*this, driver, 1);
  if (settings.IsTv()) {
    EXPECT_EQ(textOf("tb_canBet1"), "已达上限");
  }
  driver.table.pushCards();
  advance(1);
  driver.table.account();
  advance(8);
  driver.table.newGame();
  advance(0.5);
  EXPECT_TRUE(showing("tip0"));
  advance(2);
  EXPECT_EQ(driver.digits("alb_countdown"), "15");
  if (settings.IsTv()) {
    EXPECT_EQ(textOf("tb_canBet1"),
              fmt::format("押{}", std::min<std::int64_t>(driver.table.gold() / 5, 1000)));
  }
}

TEST_P(NiuniuFaults, AJoinDuringTheDealKeepsNoBettingTime) {
  TableDriver driver(*this);
  driver.table.phase = NiuniuTable::Phase::Dealing;
  driver.enter();
  driver.table.newGame();
  advance(0.5);
  EXPECT_TRUE(showing("tip0"));
  advance(2);
  EXPECT_EQ(driver.digits("alb_countdown"), "15");
}

TEST_P(NiuniuFaults, ARefusedKeyBetFreesTheKeysAndIsNeverSilent) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  server.refuse(NNCommand::NiuNiu_Wager, -24);
  BetOnArea(*this, driver, 1);
  EXPECT_FALSE(driver.controller()->IsLocked());
  ASSERT_TRUE(onTop(NNBox::TIP));
  EXPECT_TRUE(shows("您的金币不足"));
  press(Back);
  server.restore(NNCommand::NiuNiu_Wager);
  BetOnArea(*this, driver, 1);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Wager).size(), 2U);
}

TEST_P(NiuniuFaults, WithNoGoldOkSendsNothing) {
  TableDriver driver(*this);
  driver.table.player.setGold(0);
  driver.table.limitGold = 0;
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  if (settings.IsTv()) {
    press(Ok, 1);
  } else {
    tap(driver.controller()->find("sp_bet_sel1"), 1);
  }
  EXPECT_TRUE(driver.sent(NNCommand::NiuNiu_Wager).empty());
}

TEST_P(NiuniuFaults, AnEarlyDealKeepsItsClockAndTheBets) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(0.5);
  driver.table.pushCards();
  advance(2.5);
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::PushCard);
  EXPECT_EQ(driver.digits("alb_countdown"), "10");
  EXPECT_EQ(driver.controller()->GetBetPosition(), -1);
}

TEST_P(NiuniuFaults, AReconnectDuringTheDealStopsTheDealOfTheCardsItTakesAway) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  driver.table.pushCards();
  advance(0.3);
  // The reply lays the hands anew while the first cards are still on their way.
  server.drop();
  advance();
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_History);
  choose("Button_left", 0.5);
  ASSERT_EQ(driver.sent(NNCommand::NiuNiu_ReConnect).size(), 1U);
  advance(6);
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::PushCard);
}

TEST_P(NiuniuFaults, TheBankerButtonFollowsTheQueueAndTheEndOfBanking) {
  TableDriver driver(*this);
  driver.table.playerIsBanker = true;
  driver.enter();
  const auto button = [&] {
    return driver.controller()->find<Sprite>("btn_banker_up/sp_bankerState")->picture();
  };
  EXPECT_EQ(button(), "niuniu/images/sp_banker_wantdown.png");
  if (settings.IsTv()) {
    press(Ok, 1);
  } else {
    tap("btn_banker_up", 1);
  }
  ASSERT_TRUE(onTop(NNBox::TIP));
  Confirm(*this, "btn_double_ok", 1);
  EXPECT_EQ(button(), "niuniu/images/sp_banker_wantup.png");

  server.answer(NNCommand::NiuNiu_Banker_Apply, Json::object({{"beTheCandidate", false}}));
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Banker_Apply, Json::object({{"num", 1}}));
  advance(1);
  EXPECT_EQ(button(), "niuniu/images/sp_banker_wantup.png");
}

TEST_P(NiuniuFaults, OnlyRoundsWithoutOwnBetsSendThePlayerBack) {
  TableDriver driver(*this);
  driver.table.kictLimit = 1;
  driver.enter();
  const auto round = [&](bool bet) {
    driver.table.newGame();
    advance(2.5);
    if (bet) BetOnArea(*this, driver, 1);
    driver.table.pushCards();
    advance(1);
    driver.table.account();
    advance(8);
  };
  round(true);
  round(true);
  EXPECT_FALSE(onTop(NNBox::TIP));
}

TEST_P(NiuniuFaults, IdleRoundsUpToTheLimitSendThePlayerBack) {
  TableDriver driver(*this);
  driver.table.kictLimit = 3;
  driver.enter();
  for (int round = 1; round <= 2; ++round) {
    driver.table.newGame();
    advance(2.5);
    driver.table.pushCards();
    advance(1);
    driver.table.account();
    advance(8);
  }
  ASSERT_TRUE(onTop(NNBox::TIP));
  EXPECT_TRUE(shows("由于您长时间未下注"));
  advance(10.5);
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Exit).size(), 1U);
}

// A server that sends in one write what a round sends once leaves the table as it would be after
// the last of it: the latest desk totals under as many chips as can be told apart, one settlement
// board, one deal.
TEST_P(NiuniuFaults, AFloodOfWhatARoundSendsOnceLeavesTheTableAsAfterTheLast) {
  TableDriver driver(*this);
  driver.enter();
  driver.table.newGame();
  advance(2.5);
  constexpr int PUSHES = 300;
  for (int push = 1; push <= PUSHES; ++push) {
    Json deposits = Json::object();
    for (int area = 1; area <= 4; ++area)
      deposits.set(fmt::format("{}", area), push * 100 * area);
    server.push(NNCommand::NiuNiu_B_BetChanged,
                Json::object({{"maxbet", 20}, {"deposits", deposits}}));
  }
  advance(3);
  EXPECT_EQ(driver.controller()->GetDesktopBet(),
            (AreaAmounts{PUSHES * 100, PUSHES * 200, PUSHES * 300, PUSHES * 400}));
  EXPECT_EQ(driver.digits("alb_bet_desktop4"), fmt::format("{}", PUSHES * 400));
  EXPECT_LE(driver.controller()->ChipCount(), 4U * MAX_CHIPS_PER_AREA);
  EXPECT_GT(driver.controller()->ChipCount(), 4U * 20);

  for (int deal = 0; deal < 100; ++deal)
    driver.table.pushCards();
  advance(0.5);
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::PushCard);
  EXPECT_LT(driver.controller()->runningActionCount(), 60) << "the steps of replaced deals wait on";
  advance(6);

  for (int settlement = 0; settlement < 30; ++settlement)
    driver.table.account();
  advance(3);
  EXPECT_EQ(boxCount(), 1U);
  EXPECT_TRUE(onTop(NNBox::ACCOUNT));
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::Account);
  advance(6);
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::WaitNextround);
}

// "确定全下?" asks about the bets of one round: it goes when they close, by the clock or by the
// deal, and a yes stakes the gold on the area that it named.
TEST_P(NiuniuFaults, TheAllInQuestionEndsWithTheBetsThatItAsksAbout) {
  TableDriver driver(*this);
  driver.enter();
  const auto ask = [&] {
    driver.table.newGame();
    advance(2.5);
    press(Up);
    ASSERT_TRUE(onTop(NNBox::TIP));
    ASSERT_TRUE(shows("确定全下?"));
  };
  ask();
  driver.table.pushCards();
  advance(1);
  EXPECT_FALSE(shows("确定全下?")) << "the deal closed the bets";
  driver.table.account();
  advance(8);

  ask();
  advance(16);
  EXPECT_FALSE(shows("确定全下?")) << "the clock closed the bets";
  driver.table.pushCards();
  driver.table.account();
  advance(8);
  EXPECT_TRUE(driver.sent(NNCommand::NiuNiu_Wager).empty());

  ask();
  const std::int64_t gold = driver.table.gold();
  Confirm(*this, "btn_single_ok");
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Wager),
            std::vector<Json>{Json::object({{"position", 1}, {"num", gold}})});
}

VORLA_ON_BOTH_DEVICES(NiuniuTableLife);
VORLA_ON_BOTH_DEVICES(NiuniuFaults);

}  // namespace
}  // namespace vorla::test
