/*
 * Plays the Hold'em tutorial from the hall, once to its end and once broken off with Back. The
 * script runs on simulated time, so each step is a key press or a tap followed by a wait that is
 * long enough for the cards and bets to arrive. Between steps the tests read the tutorial's inner
 * views, and a shared check makes sure that the lesson's controls cover nothing on the table.
 */
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieBoxesDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieGuideDZ.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
using dz::BoxDZ::NewbieGuideBoxDZ;
using dz::BoxesDZ::NewbieGuideDZ;
using dz::BoxesDZ::NewbieGuideTipDZ;

using TutorialDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TutorialDZ);

// Looks the tutorial up in the scene at each call. front() on an empty list is undefined, so the
// check has to come first. A reference taken from here must not be used once the box has closed.
dz::NewbieGuideDZ& Tutorial() {
  auto tables = allShowing<dz::NewbieGuideDZ>();
  expect(!tables.empty(), "no tutorial shows");
  return *tables.front();
}

std::string HandName() {
  return Tutorial().Core().cards._cardTypeText->text();
}

/// The lesson's panel, its buttons and its chart of hands lie over nothing that a step talks of:
/// the pot, the bets, the players' names and stacks, the names of the hands and the clock.
void ExpectTheLessonHidesNothing(std::string_view step) {
  SCOPED_TRACE(step);
  auto& core = Tutorial().Core();
  // Rebuilt at each call, since bets, players and hand names come and go as the hand proceeds.
  std::vector<std::pair<std::string, Handle<Node>>> table{
      {"the pot", core.chips._chipsTotalPool.spot}, {"the clock", showing("Text_current_time")}};
  for (const auto& bet : core.chips._chipsNumSpriteList) {
    table.emplace_back("a bet", bet.spot);
  }
  for (const auto& view : allShowing<dz::PlayerViewDZ>()) {
    table.emplace_back(view->_nickNameText->text(), view->_nickNameText);
    table.emplace_back(view->_nickNameText->text() + "'s stack", view->_chipText);
  }
  for (const auto& mark : core.showdown._cardsTypeList) {
    table.emplace_back("a hand's name", mark.node);
  }
  table.emplace_back("the hand's name", core.cards._cardTypeText);
  for (const char* part : {"Sprite_panel", "Button_next", "Button_close", "Sprite_paixing"}) {
    const auto shown = showing(part);
    // Not every part is up at every step, as the chart of hands comes with the rules. A caller
    // that needs a part asserts it separately.
    if (!shown) continue;
    EXPECT_TRUE(insideSafeArea(*shown));
    for (const auto& [what, node] : table) {
      // The clock's handle may be empty and a bet's spot may be hidden, and neither can be covered
      // then.
      if (node && node->isShowing()) {
        EXPECT_FALSE(overlap(shown->worldBox(), node->worldBox())) << part << " covers " << what;
      }
    }
  }
}

TEST_P(TutorialDZ, AFirstVisitPlaysTheScriptedHandAndReturnsToTheHall) {
  offerHoldemTutorial = true;
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return onTop(NewbieGuideTipDZ); }));
  advance(1);
  picture("dz_tutorial_offer");
  // Taken after the traffic of entering Hold'em, so that the comparison at the end sees nothing
  // but what the tutorial itself would send.
  const auto sentBefore = gamePeers<DezhouPeers>().dezhou.codes();
  choose("Button_newbie");
  ASSERT_TRUE(onTop(NewbieGuideBoxDZ));
  EXPECT_EQ(G_Storage->getInteger("dz_hall_newbee"), 1);

  // The blinds are on the table before the first lesson.
  auto& core = Tutorial().Core();
  EXPECT_EQ(core.chips._chipsNumSpriteList[3].text->text(), "5");
  EXPECT_EQ(core.chips._chipsNumSpriteList[4].text->text(), "10");
  EXPECT_TRUE(shows("房间   盲注 5/10"));
  picture("dz_tutorial_start");
  ExpectTheLessonHidesNothing("before the first lesson");

  // The wait is part of the step: the checks that follow read what the script has put on the table
  // by then.
  const auto next = [this](Seconds wait) {
    if (settings.IsTv()) {
      press(Ok, wait);
    } else {
      tap("Button_next", wait);
    }
  };
  next(1);  // the rules
  ASSERT_TRUE(showing("Sprite_paixing"));
  picture("dz_tutorial_rules");
  ExpectTheLessonHidesNothing("the rules");
  next(3);  // the deal and the first turn
  EXPECT_EQ(core.seats._myCards.size(), 2U);
  picture("dz_tutorial_call");
  ExpectTheLessonHidesNothing("the first turn");
  next(8);  // call; the flop
  // The same label grows with the board: a pair on the flop, two pairs on the turn and a full
  // house on the river.
  EXPECT_EQ(HandName(), "一对");
  next(5);  // check; the turn
  EXPECT_EQ(HandName(), "两对");
  next(4);  // call; the river
  EXPECT_EQ(HandName(), "葫芦");
  picture("dz_tutorial_river");
  ExpectTheLessonHidesNothing("the river");
  next(5);  // all in; the hands turned up
  ExpectTheLessonHidesNothing("the showdown");
  advance(6);
  EXPECT_EQ(core.seats._myPlayerView->_chipText->text(), "2010");
  EXPECT_EQ(core._tableState, dz::TableStateDZ::Waiting);
  picture("dz_tutorial_showdown");
  ExpectTheLessonHidesNothing("the end");

  if (settings.IsTv()) {
    press(Ok);
  } else {
    tap("Button_close");
  }
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_TRUE(showing("Button_quick_start"));
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.codes(), sentBefore) << "the tutorial sends nothing";
}

TEST_P(TutorialDZ, ClosingInTheMiddleStopsTheScript) {
  offerHoldemTutorial = true;
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return onTop(NewbieGuideTipDZ); }));
  advance(1);
  choose("Button_newbie");
  press(Ok, 1);
  // The full run gives the deal three seconds. Half a second leaves the script in the middle of it
  // when Back comes.
  press(Ok, 0.5);
  press(Back);
  EXPECT_EQ(boxCount(), 0U);
  // Time for steps still pending to run, which would show players again or touch views that are
  // gone.
  advance(10);
  EXPECT_TRUE(allShowing<dz::PlayerViewDZ>().empty());
  EXPECT_TRUE(showing("Button_quick_start"));
}

}  // namespace
}  // namespace vorla::test
