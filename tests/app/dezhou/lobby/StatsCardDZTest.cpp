#include <vector>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "engine/scene/Director.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

// The stats card that a seat opens: where it stands, and that it goes with its table.
namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using dz::BoxDZ::UserInfoDZ;
using namespace dz_table;

using StatsCardDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(StatsCardDZ);

struct Opening {
  const char* button;         ///< the seat tapped on a phone
  std::vector<KeyName> keys;  ///< the keys pressed on a television
  const char* name;           ///< who sits there
};

void Open(Hall& hall, const Opening& opening) {
  if (hall.settings.IsTv()) {
    for (const KeyName key : opening.keys)
      hall.press(key);
  } else {
    hall.tap(opening.button);
  }
  hall.advance(0.5);
}

// The user's own seat at the bottom, then the seats at the left and the top right; on a television
// each goes on from where the one before left the selection.
const Opening SEATS[] = {{"Button_hp_1", {Ok}, "小明"},
                         {"Button_hp_2", {Left, Ok}, "阿强"},
                         {"Button_hp_4", {Right, Right, Right, Ok}, "丽丽"}};

TEST_P(StatsCardDZ, StaysInsideTheWindowOverEverySeat) {
  EnterTable(*this);
  Play(*this, "script: a deal", 1);
  const Rect window = G_Director->visibleRect();
  for (const Opening& seat : SEATS) {
    SCOPED_TRACE(seat.name);
    Open(*this, seat);
    ASSERT_TRUE(onTop(UserInfoDZ));
    EXPECT_TRUE(shows(seat.name));
    auto panel = showing("Sprite_panel");
    ASSERT_TRUE(panel);
    const Vec2 low = panel->toWorld({0, 0});
    const Vec2 high = panel->toWorld({panel->size().width, panel->size().height});
    // Half a pixel for the rounding of the card's scale.
    EXPECT_GE(low.x, window.left() + 96 - 0.5F);
    EXPECT_LE(high.x, window.right() - 96 + 0.5F);
    EXPECT_GE(low.y, window.bottom() + 54 - 0.5F);
    EXPECT_LE(high.y, window.top() - 54 + 0.5F);
    picture(std::string("dz_stats_card_") + seat.button);
    press(Back);
    EXPECT_FALSE(onTop(UserInfoDZ));
  }
}

// The card stayed open over the room list once its table was replaced.
TEST_P(StatsCardDZ, ClosesWithItsTable) {
  EnterTable(*this);
  Play(*this, "script: a deal", 1);
  Open(*this, SEATS[1]);
  ASSERT_TRUE(onTop(UserInfoDZ));
  const auto old = Handle<dz::PlayLayerLobbyDZ>(Table());
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_GOTO_ROOM, gamePeers<DezhouPeers>().dezhou.fixture(
                                                               Code::DZ_GOTO_ROOM, Json::object()));
  advance(1);
  EXPECT_FALSE(old);
  EXPECT_FALSE(onTop(UserInfoDZ));
  EXPECT_EQ(boxCount(), 0U);
}

}  // namespace
}  // namespace vorla::test
