#include <fmt/format.h>

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxes.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/text/DigitLabel.h"
#include "peers/niuniu/NiuniuPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace nn;
using NiuniuRound = DeviceTest;
using enum KeyName;

/// Enters the table from the lobby's game list, as a player does.
class TableDriver {
public:
  explicit TableDriver(Hall& hall) : hall(hall), table(hall.gamePeers<NiuniuPeers>().table) {}

  void enter() {
    hall.enterLobby();
    hall.chooseCell("List_games", 3, 1);
    EXPECT_TRUE(hall.waitUntil([this] { return static_cast<bool>(controller()); }, 5));
    hall.advance(1);
  }

  Handle<NiuNiuController> controller() const {
    const auto manager = G_VorlaMainMgr->GetCurrentModuleMgr();
    return manager ? manager->GetModuleLayer().as<NiuNiuController>() : nullptr;
  }

  std::string digits(std::string_view name) const {
    const auto label = controller()->find<DigitLabel>(name);
    return label->isShowing() ? label->text() : std::string("(hidden)");
  }

  std::vector<Json> sent(VorlaCommand code) const { return hall.server.received(code); }

  Hall& hall;
  NiuniuTable& table;
};

void BetOnArea(Hall& hall, TableDriver& driver, int area) {
  if (hall.settings.IsTv()) {
    for (int at = driver.controller()->GetBetPosition(); at < area; ++at) hall.press(Right);
    hall.press(Ok, 1);
  } else {
    hall.tap(driver.controller()->find(fmt::format("sp_bet_sel{}", area)), 1);
  }
}

TEST_P(NiuniuRound, BetsDealsAndSettles) {
  TableDriver driver(*this);
  driver.enter();
  EXPECT_EQ(driver.sent(NNCommand::NiuNiu_Enter).size(), 1U);
  EXPECT_FALSE(server.received(VorlaCommand::MARQUEE).empty());
  EXPECT_EQ(G_Audio->music(), "niuniu/music/bgm.mp3");

  driver.table.newGame();
  advance(0.5);
  EXPECT_TRUE(showing("tip0"));
  advance(2);
  EXPECT_EQ(driver.digits("alb_countdown"), "15");
  EXPECT_EQ(driver.controller()->GetBetPosition(), 1);
  if (settings.IsTv()) {
    EXPECT_EQ(textOf("tb_canBet1"), "押1000");
  }
  picture("niuniu_betting");

  BetOnArea(*this, driver, 2);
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
  const auto goldBefore = textOf("tb_mygold");
  driver.table.account();
  advance(0.3);
  picture("niuniu_settling");
  EXPECT_EQ(textOf("tb_mygold"), goldBefore);
  ASSERT_TRUE(waitUntil([] { return onTop(NNBox::ACCOUNT); }, 6));
  EXPECT_EQ(textOf("tb_mygold"), fmt::format("{}", driver.table.gold));
  advance(0.5);
  picture("niuniu_board");
  advance(4.7);
  EXPECT_FALSE(onTop(NNBox::ACCOUNT));
  EXPECT_EQ(driver.controller()->GetState(), NiuNiuTableState::WaitNextround);
  EXPECT_TRUE(showing("tip2"));
}

VORLA_ON_BOTH_DEVICES(NiuniuRound);

}  // namespace
}  // namespace vorla::test
