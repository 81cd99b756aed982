/*
 * Walks from the hall to the room list and on to a table, checking at each stop what the screen
 * shows and which requests reached the dezhou peer. The TEST_P cases run on a television and on a
 * phone and branch on settings.IsTv(), since keys move a selection while a tap names its cell. The
 * peer keeps the requests it receives until forgetRequests, so a test compares either everything
 * since entry or what came after a clearing.
 */
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/room/RoomCellsDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "engine/widget/ListView.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using dz_table::EnterRooms;

class RoomsDZ : public DeviceTest {
protected:
  Json Level(int option) const { return Json::object({{"option_id", option}}); }

  /// Down to the row and OK on a television, a tap on a phone.
  void ChooseTable(int index) {
    // The Downs count from the row selected now, so on a television the selection must stand on
    // the first row: index 2 is two Downs and then OK.
    if (!settings.IsTv()) return chooseCell("List_rooms", index);
    for (int row = 0; row < index; ++row) {
      press(KeyName::Down, 0.3);
    }
    press(KeyName::Ok);
  }
};
VORLA_ON_BOTH_DEVICES(RoomsDZ);

TEST_P(RoomsDZ, ChoosingALevelAndATableLeadsToTheTable) {
  EnterRooms(*this);
  // Comparing with the whole list also proves that entering asked for level 1 once and for no
  // other level.
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_GET_ROOM_LIST),
            std::vector{Level(1)});
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_ROOM_OPTIONS).size(), 1U);
  EXPECT_TRUE(shows("50/100"));
  EXPECT_TRUE(shows("5000/1万"));
  EXPECT_TRUE(shows("2000/1万"));
  advance(1);
  picture("dz_rooms");
  // A level shows whole or not at all: "5000/1万" cut at the edge would read 5000/1.
  const auto levels = showing("List_options").as<ListView>();
  const Rect view = levels->worldBox();
  for (int index = 0; index < levels->itemCount(); ++index) {
    const Rect title = levels->item(index)->find("Text_title")->worldBox();
    const bool whole = title.left() >= view.left() && title.right() <= view.right();
    EXPECT_TRUE(whole || !overlap(title, view)) << "level " << index << " is cut";
  }

  settings.IsTv() ? press(Right) : chooseCell("List_options", 1);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_GET_ROOM_LIST).back(), Level(2));
  EXPECT_TRUE(shows("2万/10万"));

  ChooseTable(2);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_GOTO_ROOM),
            std::vector{Json::object({{"tableId", 2003}})});
  advance();
  const auto table =
      G_VorlaMainMgr->GetCurrentModuleMgr()->GetModuleLayer().as<dz::PlayLayerLobbyDZ>();
  ASSERT_TRUE(table);
  // The table that opens is the one in the peer's answer, 1008, and not the 2003 that was asked
  // for.
  EXPECT_EQ(table->GetSnapshot().table.id, dz::IdDZ::From(Json(1008)));
}

TEST_P(RoomsDZ, BackShowsTheHallWithoutAnnouncingIt) {
  EnterRooms(*this);
  settings.IsTv() ? press(Back) : tap("Button_back");
  advance(1);
  EXPECT_TRUE(showing("Button_quick_start"));
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_ENTER_DEZHOU_HALL).empty());
}

using RoomKeysDZ = HallTest;

TEST_F(RoomKeysDZ, TheListsStopAtTheirEndsAndTheArrowsFollowTheTables) {
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  advance(1);
  choose("Button_choose_room", 1);
  // Entering has already asked for a list; with that dropped, a request found below could only
  // come from Left at the first level.
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  press(Left);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_GET_ROOM_LIST).empty());
  EXPECT_FALSE(showing("Sprite_arrow_up"));
  EXPECT_TRUE(showing("Sprite_arrow_down"));
  press(Up);
  // Up leaves the first row selected and seven Downs reach the eighth, whose table is 1008. The
  // extra Down below must neither move the selection nor play a sound.
  for (int row = 1; row < 8; ++row) {
    press(Down, 0.3);
  }
  EXPECT_TRUE(showing("Sprite_arrow_up"));
  EXPECT_FALSE(showing("Sprite_arrow_down"));
  const int sounds = static_cast<int>(this->sounds.size());
  press(Down);
  EXPECT_EQ(static_cast<int>(this->sounds.size()), sounds);
  press(Ok);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_GOTO_ROOM),
            std::vector{Json::object({{"tableId", 1008}})});
}

TEST_P(RoomsDZ, ARefusedTableIsNeverSilent) {
  EnterRooms(*this);
  gamePeers<DezhouPeers>().dezhou.refuse(Code::DZ_GOTO_ROOM, -24);
  ChooseTable(0);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH));
  press(Back);
  gamePeers<DezhouPeers>().dezhou.refuse(Code::DZ_GOTO_ROOM, -5);
  // After Back the television's selection still stands on the first row, so OK alone asks for the
  // table again.
  settings.IsTv() ? press(Ok, 0.2) : chooseCell("List_rooms", 0, 0.2);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_TIPS));
  EXPECT_TRUE(showing("List_rooms"));
}

TEST(RoomTextsDZ, PairsOfAmountsShowThroughTheFormatter) {
  EXPECT_EQ(dz::PairOfAmounts("5/10"), "5/10");
  EXPECT_EQ(dz::PairOfAmounts("10000/20000"), "1万/2万");
  // A text without exactly two parts gives nullopt, as one part and three parts show.
  EXPECT_EQ(dz::PairOfAmounts("100"), std::nullopt);
  EXPECT_EQ(dz::PairOfAmounts("1/2/3"), std::nullopt);
}

}  // namespace
}  // namespace vorla::test
