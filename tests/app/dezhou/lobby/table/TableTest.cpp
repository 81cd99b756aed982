#include <algorithm>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/boxes/CountdownTimerDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "engine/render/text/Label.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using namespace dz_table;

using TableDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TableDZ);

// EnterTable forgets no requests, so these counts cover the whole way in. Asking for exactly one
// also rules out a request sent twice.
TEST_P(TableDZ, OpensFromTheSnapshotAndSitsDown) {
  EnterTable(*this);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_FAST_ENTER).size(), 1U);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOAD_COMPLETE).size(), 1U);
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_SIT_DOWN).size(), 1U);
  EXPECT_TRUE(shows("房间8   盲注 50/100"));
  picture("dz_table_open");
}

TEST_P(TableDZ, PlaysAWholeHandAndTheNextStartsClean) {
  EnterTable(*this);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  // Only the first five pushes go out, which halts the hand at the user's turn. The others stay
  // queued until the bare Step after the bet.
  Play(*this, "script: a hand", 5);
  advance(2);
  picture("dz_turn");
  // This reference serves both hands, so the table must stay the same object until the test ends.
  auto& core = Table().Core();
  ASSERT_TRUE(core.seats._myPlayerView);
  EXPECT_EQ(core.seats._myPlayerView->_cardList.size(), 2U);
  EXPECT_TRUE(uncovered(*core.betting._dealerSprite)) << "by the pad or the buttons of the turn";
  if (GetParam() == DeviceModel::Tv) {
    ASSERT_TRUE(onTop(dz::BoxDZ::CountdownTimerDZ));
    EXPECT_TRUE(shows("10\n跟注") || (shows("10") && shows("跟注")));
    // Right lifts the offered 10 to 20 and OK sends it. The list must hold this one bet and
    // nothing else.
    press(Right);
    press(Ok);
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET),
              std::vector{Json::object({{"num", 20}})});
  } else {
    EXPECT_FALSE(onTop(dz::BoxDZ::CountdownTimerDZ));
    EXPECT_TRUE(core.betting._countdownTimerOtherDZ);
    tap("Button_m_call");
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET),
              std::vector{Json::object({{"num", 10}})});
  }
  Step(*this);
  advance(1);
  picture("dz_board");
  EXPECT_EQ(core.cards._tableCards.size(), 5U);
  advance(5);
  picture("dz_showdown");
  EXPECT_EQ(core.seats._myPlayerView->_chipText->text(), "1万");
  // Once the own win has shown, the names over the seats leave the dealer button and the user's
  // hand name in sight, wherever the button stands.
  advance(2);
  EXPECT_TRUE(uncovered(*core.betting._dealerSprite));
  const Node& layout = core.Stage().Layout();
  const auto plates = std::ranges::find(core.showdown._cardsTypeList,
                                        dz::ShowdownMarkDZ::Kind::Plate, &dz::ShowdownMarkDZ::type);
  ASSERT_NE(plates, core.showdown._cardsTypeList.end());
  // One plate's size serves for all five seats, so seats that show no plate now are tried too.
  // Each plate is centred 8 above the button's top edge: over a button 40 high, that is 28 above
  // its centre.
  const Size plate = plates->node->worldBox().size;
  for (int seat = 1; seat <= 5; ++seat) {
    const Rect button = layout.find("Button_hp_" + std::to_string(seat))->worldBox();
    const Vec2 at = button.center() + Vec2{0, button.size.height / 2 + 8};
    const Rect above{at - Vec2{plate.width / 2, plate.height / 2}, plate};
    EXPECT_TRUE(above.intersection(core.cards._cardTypeSprite->worldBox()).empty()) << seat;
    for (int dealer = 1; dealer <= 5; ++dealer) {
      const Rect spot = layout.find("Sprite_dealer_" + std::to_string(dealer))->worldBox();
      EXPECT_TRUE(above.intersection(spot).empty()) << "seat " << seat << ", dealer " << dealer;
    }
  }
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
