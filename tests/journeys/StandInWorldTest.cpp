#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/common/Formats.h"
#include "app/niuniu/controllers/TableDriver.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using StandInWorld = DeviceTest;
using enum KeyName;

VORLA_ON_BOTH_DEVICES(StandInWorld);

/// The first area that the round's deal makes win, dealing again until one does.
int WinningArea(NiuniuTable& table) {
  for (int round = 0; round < 20; ++round) {
    const Json hands = table.hands();
    for (int area = 1; area <= 4; ++area) {
      if (hands.at(static_cast<std::size_t>(area))["win"].flag()) return area;
    }
    table.newGame();
  }
  return 0;
}

void LeaveNiuniu(Hall& hall) {
  if (hall.settings.IsTv()) {
    hall.press(Back);
  } else {
    if (!showing("btn_menu_exit")) hall.tap("btn_menu_base");
    hall.tap("btn_menu_exit");
  }
  ASSERT_TRUE(Hall::onTop(nn::NNBox::TIP));
  Confirm(hall, "btn_double_ok", 1);
}

// One purse: what the player wins at the Niuniu table is what the lobby and Hold'em then show,
// and the player has enough for a chair there.
TEST_P(StandInWorld, NiuniuWinningsShowInTheLobbyAndInHoldem) {
  TableDriver driver(*this);
  const std::int64_t before = server.player().gold();
  EXPECT_GE(before, 200'000) << "a chair at Niuniu asks for 20万";
  driver.enter();
  EXPECT_EQ(textOf("tb_mygold"), fmt::format("{}", before));

  driver.table.newGame();
  const int area = WinningArea(driver.table);
  ASSERT_GT(area, 0);
  advance(2.5);
  BetOnArea(*this, driver, area);
  const std::int64_t stake = before - server.player().gold();
  ASSERT_GT(stake, 0) << "the bet was taken";
  driver.table.pushCards();
  advance(2);
  driver.table.account();
  advance(12);
  EXPECT_EQ(server.player().gold(), before + stake);

  picture("standin_niuniu_settled");
  ASSERT_NO_FATAL_FAILURE(LeaveNiuniu(*this));
  ASSERT_FALSE(driver.controller());
  EXPECT_EQ(textOf("AtlasLabel_gold"), GetConversionAmount(before + stake));
  picture("standin_lobby_after_niuniu");

  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  advance(1);
  if (onTop(dz::BoxesDZ::NewbieGuideTipDZ)) press(Back);
  choose("Button_choose_room", 1);
  EXPECT_EQ(textOf("Text_gold"), GetConversionAmount(before + stake));
  picture("standin_holdem_rooms_after_niuniu");
}

}  // namespace
}  // namespace vorla::test
