#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieBoxesDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieGuideDZ.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
using dz::BoxDZ::NewbieGuideBoxDZ;
using dz::BoxesDZ::NewbieGuideDZ;
using dz::BoxesDZ::NewbieGuideTipDZ;

using TutorialDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TutorialDZ);

dz::NewbieGuideDZ& Tutorial() {
  auto tables = allShowing<dz::NewbieGuideDZ>();
  expect(!tables.empty(), "no tutorial shows");
  return *tables.front();
}

std::string HandName() {
  return Tutorial().Core().cards._cardTypeText->text();
}

TEST_P(TutorialDZ, AFirstVisitPlaysTheScriptedHandAndReturnsToTheHall) {
  offerHoldemTutorial = true;
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return onTop(NewbieGuideTipDZ); }));
  advance(1);
  picture("dz_tutorial_offer");
  const auto sentBefore = dezhou.codes();
  choose("Button_newbie");
  ASSERT_TRUE(onTop(NewbieGuideBoxDZ));
  EXPECT_EQ(G_Storage->getInteger("dz_hall_newbee"), 1);

  // The blinds are on the table before the first lesson.
  auto& core = Tutorial().Core();
  EXPECT_EQ(core.chips._chipsNumSpriteList[3].text->text(), "5");
  EXPECT_EQ(core.chips._chipsNumSpriteList[4].text->text(), "10");
  EXPECT_TRUE(shows("房间   盲注 5/10"));
  picture("dz_tutorial_start");

  const auto next = [this](Seconds wait) {
    if (settings.IsTv()) {
      press(Ok, wait);
    } else {
      tap("Button_next", wait);
    }
  };
  next(1);  // the rules
  next(3);  // the deal and the first turn
  EXPECT_EQ(core.seats._myCards.size(), 2U);
  picture("dz_tutorial_call");
  next(8);  // call; the flop
  EXPECT_EQ(HandName(), "一对");
  next(5);  // check; the turn
  EXPECT_EQ(HandName(), "两对");
  next(4);  // call; the river
  EXPECT_EQ(HandName(), "葫芦");
  picture("dz_tutorial_river");
  next(11);  // all in; the showdown
  EXPECT_EQ(core.seats._myPlayerView->_chipText->text(), "2010");
  EXPECT_EQ(core._tableState, dz::TableStateDZ::Waiting);
  picture("dz_tutorial_showdown");

  if (settings.IsTv()) {
    press(Ok);
  } else {
    tap("Button_close");
  }
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_TRUE(showing("Button_quick_start"));
  EXPECT_EQ(dezhou.codes(), sentBefore) << "the tutorial sends nothing";
}

TEST_P(TutorialDZ, ClosingInTheMiddleStopsTheScript) {
  offerHoldemTutorial = true;
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return onTop(NewbieGuideTipDZ); }));
  advance(1);
  choose("Button_newbie");
  press(Ok, 1);
  press(Ok, 0.5);
  press(Back);
  EXPECT_EQ(boxCount(), 0U);
  advance(10);
  EXPECT_TRUE(allShowing<dz::PlayerViewDZ>().empty());
  EXPECT_TRUE(showing("Button_quick_start"));
}

}  // namespace
}  // namespace vorla::test
