#include <limits>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "engine/core/events/EventKey.h"
#include "engine/input/EventBus.h"
#include "engine/render/text/Label.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

// The faults that the table mends, each with the case that showed it.
namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using dz::BoxDZ::CountdownTimerDZ;
using dz::BoxDZ::PlayMenuDZ;
using namespace dz_table;

using TableFaultsDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TableFaultsDZ);

// A drop in the background used to lock the table for good.
TEST_P(TableFaultsDZ, ADropInTheBackgroundReconnectsAndRedrawsTheRunningHand) {
  EnterTable(*this);
  Play(*this, "script: a deal");
  advance(2);
  gamePeers<DezhouPeers>().dezhou.answer(Code::DZ_ENTER_FOREGROUND, RunningHand());
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  server.forgetRequests();

  DropInTheBackground(*this);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_ENTER_BACKGROUND).size(), 1U);
  EXPECT_FALSE(server.received(vorla::VorlaCommand::ENTER_GAME).empty());
  const auto codes = gamePeers<DezhouPeers>().dezhou.codes();
  const auto relogin = std::find(codes.begin(), codes.end(), Code::DZ_RELOGIN);
  const auto foreground = std::find(codes.begin(), codes.end(), Code::DZ_ENTER_FOREGROUND);
  EXPECT_LT(relogin, foreground);

  auto& core = Table().Core();
  EXPECT_FALSE(Table()._lockSocketTCP);
  EXPECT_EQ(core.cards._tableCards.size(), 3U);
  EXPECT_TRUE(core.chips._chipsNumSpriteList[0].spot->isVisible());
  EXPECT_EQ(core.chips._chipsTotalPool.chips, 300);
  EXPECT_TRUE(core.betting._countdownTimerOtherDZ);
  EXPECT_TRUE(core.cards._isSendCardsEnd);
  EXPECT_EQ(core.cards._cardTypeText->text(), "一对");
  EXPECT_EQ(core.seats._myPlayerView->_cardList.size(), 2U);
  EXPECT_FALSE(Table()._tableTipText->isVisible());
  picture("dz_resumed");
}

TEST_P(TableFaultsDZ, LeavingPassesTheBackgroundLock) {
  EnterTable(*this);
  G_Events->dispatch(APP_ENTER_BACKGROUND_EVENT);
  advance();
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  G_Events->dispatch(dz::TableEvent::LIKAIPAIZHUO);
  advance();
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGOUT_ROOM).size(), 1U);
}

// A new table under an open menu or pad could still send what was meant for the old one.
TEST_P(TableFaultsDZ, ANewTableClosesTheBoxesOfTheOldOne) {
  EnterTable(*this);
  Play(*this, "script: a deal");
  Play(*this, "script: the user's turn again");
  if (settings.IsTv()) {
    EXPECT_TRUE(onTop(CountdownTimerDZ));
  } else {
    tap("Button_menu");
    EXPECT_TRUE(onTop(PlayMenuDZ));
  }
  const auto old = Handle<dz::PlayLayerLobbyDZ>(Table());
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_GOTO_ROOM, gamePeers<DezhouPeers>().dezhou.fixture(
                                                               Code::DZ_GOTO_ROOM, Json::object()));
  advance(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(boxCount(), 0U);
  press(Ok);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
}

// Each snapshot of a burst built a whole table, and each settlement its showdown, one after the
// other, while the keys waited.
TEST_P(TableFaultsDZ, ABurstOfSnapshotsOrSettlementsIsHandedOnByItsLatest) {
  EnterTable(*this);
  auto& dezhou = gamePeers<DezhouPeers>().dezhou;
  int tables = 0;
  int settlements = 0;
  const auto built = G_Events->subscribe(dz::VorlaEvent::DZ_GOTO_ROOM,
                                         [&tables](const dz::TableSnapshotDZ&) { ++tables; });
  const auto shown = G_Events->subscribe(
      dz::VorlaEvent::DZ_SETTLEMENT, [&settlements](const dz::SettlementDZ&) { ++settlements; });
  Json room = dezhou.fixture(Code::DZ_GOTO_ROOM, Json::object());
  for (int index = 1; index <= 200; ++index) {
    room.set("turn_id", index % 5 + 1);
    dezhou.push(Code::DZ_GOTO_ROOM, room);
  }
  advance(1);
  EXPECT_EQ(tables, 1);
  for (int index = 1; index <= 200; ++index) {
    const Json hand = Json::object({{"sit_id", index % 5 + 1}, {"card_type_str", "一对"}});
    dezhou.push(Code::DZ_SETTLEMENT,
                Json::object({{"show_cards", Json::array({hand})}, {"winners", Json::array()}}));
  }
  dezhou.push(Code::DZ_HAVE_DISCARD, Json::object({{"sit_id", 2}, {"player_id", 20002}}));
  advance(1);
  EXPECT_EQ(settlements, 1);
  EXPECT_EQ(tables, 1);
}

// A folder stayed dimmed into the next hand unless the seats were redrawn between.
TEST_P(TableFaultsDZ, ANewHandDealsInWhoFoldedTheLast) {
  EnterTable(*this);
  Play(*this, "script: a deal");
  advance(2);
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_HAVE_DISCARD,
                                       Json::object({{"sit_id", 2}, {"player_id", 20002}}));
  advance(2);
  auto folder = Table().Core().seats.ViewOf(dz::ServerSeat::From(2));
  ASSERT_TRUE(folder);
  EXPECT_TRUE(folder->GetIsTranslucent());
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_PLAY_START);
  advance();
  EXPECT_FALSE(folder->GetIsTranslucent());
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_SEND_CARD,
                                       Json::object({{"card1", "21"}, {"card2", "22"}}));
  advance(3);
  EXPECT_TRUE(folder->IsSendCardEnd());
}

// A pot that a server sets below any number overflowed when the winner was paid from it.
TEST_P(TableFaultsDZ, APotBelowAnyNumberPaysItsWinnerAndEmpties) {
  EnterTable(*this);
  // The hand as far as its last board card, then the pot, then the showdown.
  Play(*this, "script: a hand", 14);
  gamePeers<DezhouPeers>().dezhou.push(
      Code::DZ_JACKPOT_CHANGE, Json::object({{"main_pot", std::numeric_limits<dz::Chips>::min()},
                                             {"side_pots", Json::array()},
                                             {"round", 4}}));
  advance(0.3);
  Step(*this, 1, 3);
  EXPECT_FALSE(Table().Core().chips._chipsTotalPool.spot->isVisible());
}

// A second card for one spot lay on top of the first.
TEST_P(TableFaultsDZ, ASecondCardForASpotTakesTheFirstOnesPlace) {
  EnterTable(*this);
  Play(*this, "script: a deal");
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_ROOM_ONE_CARD, Json::object({{"card4", "11"}}));
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_ROOM_ONE_CARD, Json::object({{"card4", "12"}}));
  advance(1);
  EXPECT_EQ(allShowing<dz::CardSpriteDZ>().size(), 1U);
  EXPECT_EQ(Table().Core().cards.BoardCard(4)->_card, dz::CardCode("12"));
}

// A fold in the middle of a jitter left the jitter's mark set, so the cards never hopped again.
TEST_P(TableFaultsDZ, AFoldDuringAJitterLetsTheCardsHopAgain) {
  EnterTable(*this);
  Play(*this, "script: a deal");
  advance(2);
  auto mine = Table().MyPlayerView();
  ASSERT_TRUE(mine);
  mine->CardJitterAni();
  advance(0.1);
  mine->FoldAni();
  EXPECT_FALSE(mine->_isCardJitter);
  mine->CardJitterAni();
  EXPECT_TRUE(mine->_isCardJitter);
  advance(1);
  EXPECT_FALSE(mine->_isCardJitter);
}

}  // namespace
}  // namespace vorla::test
