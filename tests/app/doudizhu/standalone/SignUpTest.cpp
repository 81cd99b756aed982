#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/SignUpControl.h"
#include "app/doudizhu/standalone/scenes/ContestSignUpScene.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/ShellTableScene.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/player/UserInfo.h"
#include "engine/widget/Button.h"
#include "support/Shell.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int SIGN_UP = 103;
constexpr int SIGN_UP_RESULT = 104;
constexpr int ROOM_LOGIN = 1015;
constexpr int COINS_DO_NOT_SUIT = 1027;

template <class T>
Handle<T> onScene() {
  return G_Director->runningScene().as<T>();
}

Json room(const Json& modelId) {
  return Json::object({{"modelId", modelId},
                       {"roomId", 7},
                       {"baseCoins", 10},
                       {"rate", 15},
                       {"limitCoins", 0},
                       {"rake", 0},
                       {"score", 1200}});
}

/// The board's buttons by their place: 1 to 3 above, 11 to 19 in the grid.
class Board : public ShellTest {
protected:
  void SetUp() override {
    show<SignUpScene>();
    // The contest table keeps the player's tickets and gold where the hall does.
    G_VorlaAllData->GetUserData().LogIn(UserInfo{.id = "1", .nickname = "斗地主新手"});
    connectHub();
    advance();
  }

  std::vector<Json> signUps() const { return doudizhu.received(DoudizhuPeer::Game, SIGN_UP); }

  /// The board marks its choice by the button's picture.
  static std::string pictureOf(int tag) {
    for (const auto& button : allShowing<Button>()) {
      if (button->tag() == tag) return button->picture();
    }
    return {};
  }
};

VORLA_ON_BOTH_DEVICES(Board);

TEST_P(Board, SignsUpOnceAndTheRoomLoginOpensTheContestTable) {
  picture("shell-signup");
  if (settings.IsTv()) {
    press({KeyName::Up, KeyName::Ok, KeyName::Ok});
  } else {
    const auto grid = allShowing<Button>();
    const auto first = std::ranges::find_if(grid, [](const auto& b) { return b->tag() == 41; });
    ASSERT_NE(first, grid.end());
    tap(*first);
    tap(*first);
  }
  ASSERT_THAT(signUps(), SizeIs(1));
  EXPECT_EQ(signUps()[0], Json::object({{"t", SIGN_UP}, {"modelId", 1}}));

  doudizhu.push(DoudizhuPeer::Game, COINS_DO_NOT_SUIT, Json::object({{"isSmall", 1}}));
  doudizhu.push(DoudizhuPeer::Game, ROOM_LOGIN, room(2));
  advance();
  EXPECT_TRUE(onScene<SignUpScene>()) << "refused, or another model";

  doudizhu.push(DoudizhuPeer::Game, ROOM_LOGIN, room("1"));
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<ShellTableScene>()); }));
  EXPECT_EQ(G_PlayerDetailModel->score, 1200);

  // The table binds, plays a hand with the stand-in's two players, and leads back to the hall.
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  picture("shell-contest-table");
  const int finished = doudizhu.table.handsFinished();
  playUntil(*this, [&] { return doudizhu.table.handsFinished() > finished; });
  advance(2);
  press(KeyName::Back);
  operate(KeyName::Ok, "btnOK");
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
}

TEST_P(Board, ARefusedSignUpMayBeTriedAgain) {
  if (!settings.IsTv()) GTEST_SKIP() << "the same by touch";
  press({KeyName::Up, KeyName::Ok});
  doudizhu.push(DoudizhuPeer::Game, COINS_DO_NOT_SUIT, Json::object({{"isSmall", 1}}));
  advance(REPLY_TIME);
  press({KeyName::Right, KeyName::Ok, KeyName::Up, KeyName::Ok});
  EXPECT_THAT(signUps(), SizeIs(1)) << "a refused room keeps the sign-up";

  doudizhu.push(DoudizhuPeer::Game, SIGN_UP_RESULT, Json::object({{"errno", 3}}));
  advance(REPLY_TIME);
  press(KeyName::Ok);
  EXPECT_THAT(signUps(), SizeIs(2));
  doudizhu.push(DoudizhuPeer::Game, SIGN_UP_RESULT, Json::object({{"errno", 0}}));
  advance(REPLY_TIME);
  press(KeyName::Ok);
  EXPECT_THAT(signUps(), SizeIs(2));
}

TEST_P(Board, TheRemoteWalksTheButtonsAndThePanels) {
  if (!settings.IsTv()) GTEST_SKIP() << "keys only";
  struct Step {
    KeyName key;
    int expected;
  };
  using enum KeyName;
  // 1 → 11 → 12 → 13 → 14 → 17 → 14 → 11 → 1 → 2, and nowhere from 2 upwards or from 1 down.
  for (const Step step : {Step{Up, 11},
                          {Right, 12},
                          {Right, 13},
                          {Right, 14},
                          {Up, 17},
                          {Down, 14},
                          {Down, 11},
                          {Left, 11},
                          {Down, 1},
                          {Down, 1},
                          {Right, 2},
                          {Up, 2}}) {
    press(step.key, 0.1);
    EXPECT_EQ(
        pictureOf(step.expected < 10 ? 50 + step.expected : 30 + step.expected).ends_with("0.png"),
        true)
        << "after the key towards " << step.expected;
  }
  press(Ok);
  EXPECT_EQ(pictureOf(41), "") << "panel 2 shows in place of the grid";
  press({Right, Ok});
  EXPECT_EQ(pictureOf(41), "") << "button 3 does nothing";

  press(Back);
  EXPECT_TRUE(G_ShellState->isFirst);
  EXPECT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
}

TEST_P(Board, TheFirstSignUpLoginOpensTheBoardOnceAnywhere) {
  show<ContestSignUpScene>(Json::object({{"gameRule", "打立出局"}, {"is_onsale", 1}}));
  EXPECT_TRUE(shows("打立出局"));
  picture("shell-contest-offer");
  G_ShellState->isFirst = true;
  for (int time = 0; time < 2; ++time) {
    doudizhu.push(DoudizhuPeer::Game, 102, Json::object({{"errno", 0}}));
    advance();
  }
  EXPECT_FALSE(G_ShellState->isFirst);
  int boards = 0;
  for (const auto& button : allShowing<Button>())
    boards += button->tag() == 51 ? 1 : 0;
  EXPECT_EQ(boards, 1);
}

}  // namespace
}  // namespace vorla::test
