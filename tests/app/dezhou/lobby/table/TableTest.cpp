#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/boxes/CountdownTimerDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "engine/render/text/Label.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;

using TableDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TableDZ);

/// From the lobby through the Hold'em hall's quick start to a table.
void EnterTable(Hall& hall) {
  hall.enterLobby();
  hall.chooseCell("List_games", 1);
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  hall.advance(1);
  if (Hall::onTop(dz::BoxesDZ::NewbieGuideTipDZ)) hall.press(Back);
  hall.choose("Button_quick_start");
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_menu")); }));
  hall.advance(1);
}

TEST_P(TableDZ, OpensFromTheSnapshotAndSitsDown) {
  EnterTable(*this);
  EXPECT_EQ(dezhou.received(Code::DZ_FAST_ENTER).size(), 1U);
  EXPECT_EQ(dezhou.received(Code::DZ_LOAD_COMPLETE).size(), 1U);
  EXPECT_EQ(dezhou.received(Code::DZ_SIT_DOWN).size(), 1U);
  EXPECT_TRUE(shows("房间8   盲注 50/100"));
  picture("dz_table_open");
}

/// Plays the pushes of a script, a moment after each.
/// Sends queued pushes, a moment after each.
void Step(Hall& hall, std::size_t pushes = 1000, Seconds then = 0.3) {
  for (std::size_t i = 0; i < pushes && hall.dezhou.step(); ++i)
    hall.advance(then);
}

void Play(Hall& hall, std::string_view script, std::size_t pushes = 1000, Seconds then = 0.3) {
  hall.dezhou.script(script);
  Step(hall, pushes, then);
}

dz::PlayLayerLobbyDZ& Table() {
  auto tables = allShowing<dz::PlayLayerLobbyDZ>();
  expect(!tables.empty(), "no table shows");
  return *tables.front();
}

TEST_P(TableDZ, PlaysAWholeHandAndTheNextStartsClean) {
  EnterTable(*this);
  dezhou.forgetRequests();
  Play(*this, "script: a hand", 5);
  advance(2);
  picture("dz_turn");
  auto& core = Table().Core();
  ASSERT_TRUE(core.seats._myPlayerView);
  EXPECT_EQ(core.seats._myPlayerView->_cardList.size(), 2U);
  if (GetParam() == DeviceModel::Tv) {
    ASSERT_TRUE(onTop(dz::BoxDZ::CountdownTimerDZ));
    EXPECT_TRUE(shows("10\n跟注") || (shows("10") && shows("跟注")));
    press(Right);
    press(Ok);
    EXPECT_EQ(dezhou.received(Code::DZ_USER_BET), std::vector{Json::object({{"num", 20}})});
  } else {
    EXPECT_FALSE(onTop(dz::BoxDZ::CountdownTimerDZ));
    EXPECT_TRUE(core.betting._countdownTimerOtherDZ);
    tap("Button_m_call");
    EXPECT_EQ(dezhou.received(Code::DZ_USER_BET), std::vector{Json::object({{"num", 10}})});
  }
  Step(*this);
  advance(1);
  picture("dz_board");
  EXPECT_EQ(core.cards._tableCards.size(), 5U);
  advance(5);
  picture("dz_showdown");
  EXPECT_EQ(core.seats._myPlayerView->_chipText->text(), "1万");
  EXPECT_EQ(core._tableState, dz::TableStateDZ::Waiting);

  Play(*this, "script: the next hand");
  advance(1);
  EXPECT_TRUE(core.cards._tableCards.empty());
  EXPECT_TRUE(core.showdown._cardsTypeList.empty());
  EXPECT_EQ(core._tableState, dz::TableStateDZ::Playing);
  picture("dz_next_hand");
}

}  // namespace
}  // namespace vorla::test
