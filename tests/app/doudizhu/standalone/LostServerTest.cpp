/*
 * Brings the shell to a running hand at the contest table, cuts the server's connection, and
 * checks that the shell logs in again without losing the table. The test pushes the room login
 * itself, then compares how many logins the peer has received before and after the loss. It ends
 * by leaving through the quit question, which shows that the table still leads on to the hall
 * after the reconnect.
 */
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/ShellTableScene.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/widget/Button.h"
#include "support/Shell.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;

constexpr int ROOM_LOGIN = 1015;
constexpr int CONTEST_BUTTON = 41;

template <class T>
bool onScene() {
  return static_cast<bool>(G_Director->runningScene().as<T>());
}

using LostServer = ShellTest;
VORLA_ON_BOTH_DEVICES(LostServer);

TEST_P(LostServer, MidHandTheShellLogsInAgainAndTheTableStillLeadsToTheHall) {
  show<SignUpScene>();
  connectHub();
  if (settings.IsTv()) {
    press({KeyName::Up, KeyName::Ok, KeyName::Ok});
  } else {
    for (const auto& button : allShowing<Button>()) {
      // The second tap matches the remote's second Ok; both go to the same button, so the search
      // ends there.
      if (button->tag() == CONTEST_BUTTON) {
        tap(button);
        tap(button);
        break;
      }
    }
  }
  doudizhu.push(DoudizhuPeer::Game, ROOM_LOGIN,
                Json::object({{"modelId", 1},
                              {"roomId", 7},
                              {"baseCoins", 10},
                              {"rate", 15},
                              {"limitCoins", 0},
                              {"rake", 0},
                              {"score", 1200}}));
  ASSERT_TRUE(waitUntil(onScene<ShellTableScene>));
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  EXPECT_EQ(G_VorlaAllData->GetUserData().GetGold(), doudizhu.player["coins"].integer())
      << "the table keeps the chips of the player whom the shell's login logged in";

  // Counts afresh on each call. Since exactly one login is there before the drop, a count of two
  // afterwards can come only from the reconnect.
  const auto logins = [this] { return doudizhu.received(DoudizhuPeer::Login, 0).size(); };
  ASSERT_EQ(logins(), 1u);
  doudizhu.drop();
  EXPECT_TRUE(waitUntil([&] { return logins() == 2; }, 9)) << "about 6 s after the loss";
  EXPECT_TRUE(onScene<ShellTableScene>());

  // The turn that was asked for stays asked; Back answers it, and then asks to leave.
  EXPECT_TRUE(isAskedAtTable());
  press(KeyName::Back);
  press(KeyName::Back);
  EXPECT_TRUE(shows("您确定退出比赛吗"));
  operate(KeyName::Ok, "btnOK");
  EXPECT_TRUE(waitUntil(onScene<HallScene>));
}

}  // namespace
}  // namespace vorla::test
