/*
 * Takes the player from the sign-up board to the contest table and back to the hall, with the
 * remote and by touch. `Board` shows the board and connects the hub; `ContestTable` goes on from
 * there, signs up and waits until cards are dealt. The tests act through keys or taps, push server
 * messages where they need a certain answer, and judge the outcome by what the peer received and
 * which scene is running. The menu tests depend on whether the menu is already open, which their
 * helper checks before each choice.
 */
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/PokerMenuController.h"
#include "app/doudizhu/standalone/controllers/PokerTalkController.h"
#include "app/doudizhu/standalone/controllers/SignUpControl.h"
#include "app/doudizhu/standalone/scenes/ContestSignUpScene.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/ShellTableScene.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/doudizhu/views/cards/BigCardView.h"
#include "engine/widget/Button.h"
#include "support/Shell.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::SizeIs;

// The first four are types that the tests count among the messages the server received; the last
// three are codes that they push to the shell.
constexpr int CHANGE_TABLE = 14;
constexpr int SAY = 31;
constexpr int SIGN_UP = 103;
constexpr int GIVE_UP = 109;
constexpr int SIGN_UP_RESULT = 104;
constexpr int ROOM_LOGIN = 1015;
constexpr int COINS_DO_NOT_SUIT = 1027;

template <class T>
Handle<T> onScene() {
  // The handle is empty when the running scene is of another type, and the callers turn it into a
  // bool to ask which scene is up.
  return G_Director->runningScene().as<T>();
}

// The model is a parameter so that a test can send a room for a contest other than the one signed
// up for.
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
    // The shell has no hall, and so no hall player: only the one that its own login brings.
    show<SignUpScene>();
    connectHub();
    advance();
  }

  // Covers all that the server has received since the test began, so an expected count includes
  // the earlier sign-ups.
  std::vector<Json> signUps() const { return doudizhu.received(DoudizhuPeer::Game, SIGN_UP); }

  /// The board marks its choice by the button's picture.
  static std::string pictureOf(int tag) {
    for (const auto& button : allShowing<Button>()) {
      if (button->tag() == tag) return button->picture();
    }
    // No showing button has this tag; the panel test takes the empty name as the sign that the
    // grid is hidden.
    return {};
  }
};

VORLA_ON_BOTH_DEVICES(Board);

TEST_P(Board, SignsUpOnceAndTheRoomLoginOpensTheContestTable) {
  EXPECT_TRUE(keepsToTheSafeArea());
  picture("shell-signup");
  if (settings.IsTv()) {
    // Up leads from button 1 to button 11, the first Ok signs up, and the second must not sign up
    // again.
    press({KeyName::Up, KeyName::Ok, KeyName::Ok});
  } else {
    const auto grid = allShowing<Button>();
    // A grid button's tag is 30 more than its place, so 41 is the first of the grid, place 11.
    const auto first = std::ranges::find_if(grid, [](const auto& b) { return b->tag() == 41; });
    ASSERT_NE(first, grid.end());
    tap(*first);
    tap(*first);
  }
  ASSERT_THAT(signUps(), SizeIs(1));
  EXPECT_EQ(signUps()[0], Json::object({{"t", SIGN_UP}, {"modelId", 1}}));

  // While the server fills the contest, a refused room and another model's change nothing.
  doudizhu.push(DoudizhuPeer::Game, COINS_DO_NOT_SUIT, Json::object({{"isSmall", 1}}));
  doudizhu.push(DoudizhuPeer::Game, ROOM_LOGIN, room(2));
  advance();
  EXPECT_TRUE(onScene<SignUpScene>()) << "refused, or another model";

  // The server's own room login, once the contest is full.
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<ShellTableScene>()); }));
  // The ignored room carried a score of 1200, so 1000 shows that it left nothing behind in the
  // player's details.
  EXPECT_EQ(G_PlayerDetailModel->score, 1000);
}

/// At the contest table that the board leads to, the shell's menu slides in over the table.
class ContestTable : public Board {
protected:
  void SetUp() override {
    Board::SetUp();
    // A single Ok or tap is enough: the server then fills the contest and sends the room login by
    // itself.
    settings.IsTv() ? press({KeyName::Up, KeyName::Ok}) : tap(gridButton());
    ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<ShellTableScene>()); }));
    ASSERT_TRUE(waitUntil([] { return !allShowing<BigCardView>().empty(); }, 20)) << "dealt";
  }

  static Handle<Button> gridButton() {
    for (const auto& button : allShowing<Button>()) {
      if (button->tag() == 41) return button;
    }
    return {};
  }

  // An empty handle means that there is no menu at all. A menu that has slid out is still found
  // here, so whether it is open has to be asked with `isInView()`.
  static Handle<PokerMenuController> menu() {
    const auto menus = allShowing<PokerMenuController>();
    return menus.empty() ? Handle<PokerMenuController>() : menus.front();
  }

  /// The menu's first button on a television, or the named one by touch.
  void chooseInMenu(std::string_view button, int rightSteps) {
    // The menu is opened only if it is closed, since `btnMenu` also closes it and a second tap
    // would undo the first. The steps to the right count from the first enabled button and matter
    // for the remote only; by touch the button is found by name.
    if (settings.IsTv()) {
      if (!menu()->isInView()) press(KeyName::Menu, 0.6);
      for (int step = 0; step < rightSteps; ++step)
        press(KeyName::Right, 0.1);
      press(KeyName::Ok);
    } else {
      if (!menu()->isInView()) tap("btnMenu", 0.6);
      tap(button);
    }
  }

  void closeMenu() { operate(KeyName::Back, "btnMenu"); }

  std::vector<Json> sent(int type) const { return doudizhu.received(DoudizhuPeer::Game, type); }
};

VORLA_ON_BOTH_DEVICES(ContestTable);

TEST_P(ContestTable, AQuickTalkPhraseReachesTheTableAndShowsOnTheSeat) {
  ASSERT_TRUE(menu());
  EXPECT_FALSE(menu()->isInView());
  chooseInMenu("btnTalk", 0);
  advance(0.6);
  picture("shell-contest-menu");
  ASSERT_EQ(allShowing<PokerTalkController>().size(), 1u);
  operate(KeyName::Ok, "btnTalk1");
  ASSERT_THAT(sent(SAY), SizeIs(1));
  EXPECT_EQ(sent(SAY)[0]["word"].text(), AppConfig::TableContent.at(0));
  // The phrase list goes away by itself once a phrase is chosen, but the menu stays and is closed
  // further down.
  advance(0.2);
  EXPECT_TRUE(allShowing<PokerTalkController>().empty());
  EXPECT_TRUE(shows(AppConfig::TableContent.at(0))) << "said back by the table, beside the seat";
  picture("shell-contest-talk");
  closeMenu();
  advance(0.6);
  EXPECT_FALSE(menu()->isInView());
}

TEST_P(ContestTable, BetweenHandsTheMenuChangesTableAndQuitsWithItsConfirmation) {
  // Noted beforehand, so that the wait ends with the hand now being played and not with one
  // already counted.
  const int finished = doudizhu.table.handsFinished();
  playUntil(*this, [&] { return doudizhu.table.handsFinished() > finished; });
  // The remote presses Ok on the first enabled button, so the test must wait until changing tables
  // is that button.
  ASSERT_TRUE(waitUntil(
      [] { return menu()->enabledButtons().front() == PokerMenuController::Changetable; }, 15));

  chooseInMenu("btnChangetable", 0);
  ASSERT_THAT(sent(CHANGE_TABLE), SizeIs(1));
  EXPECT_TRUE(LoadingView::isShown()) << "until the new table seats the player";
  ASSERT_TRUE(waitUntil([] { return !LoadingView::isShown(); }, 5));
  EXPECT_TRUE(menu()->isInView()) << "the menu stays until it is closed";
  closeMenu();
  advance(0.6);
  ASSERT_TRUE(waitUntil([] { return !allShowing<BigCardView>().empty(); }, 10)) << "dealt anew";

  // Quit sits last among the buttons that the table offers now.
  chooseInMenu("btnQuit", static_cast<int>(menu()->enabledButtons().size()) - 1);
  ASSERT_EQ(allShowing<CommonYesNoDialogController>().size(), 1u);
  picture("shell-contest-quit");
  operate(KeyName::Ok, "btnOK");
  EXPECT_THAT(sent(GIVE_UP), SizeIs(1));
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
  EXPECT_FALSE(doudizhu.table.isRunning()) << "the server let the player go";
}

TEST_P(Board, ARefusedSignUpMayBeTriedAgain) {
  if (!settings.IsTv()) GTEST_SKIP() << "the same by touch";
  // Keeps the server from answering the sign-up by itself, so the only answers are those pushed
  // below.
  doudizhu.stall(DoudizhuPeer::Game);
  press({KeyName::Up, KeyName::Ok});
  doudizhu.push(DoudizhuPeer::Game, COINS_DO_NOT_SUIT, Json::object({{"isSmall", 1}}));
  advance(REPLY_TIME);
  // Moves on and presses Ok twice more. While the first sign-up is still without a result, neither
  // press may send another.
  press({KeyName::Right, KeyName::Ok, KeyName::Up, KeyName::Ok});
  EXPECT_THAT(signUps(), SizeIs(1)) << "a refused room keeps the sign-up";

  // An error as the result frees the board, so the same Ok now sends the second sign-up. The
  // result 0 further down accepts it, and the next Ok sends nothing.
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
    // Places below 10 have tags from 50 up and the grid's have tags from 30 up, so place 2 is tag
    // 52 and place 17 is tag 47. The chosen button is the one whose picture name ends in 0.
    EXPECT_EQ(
        pictureOf(step.expected < 10 ? 50 + step.expected : 30 + step.expected).ends_with("0.png"),
        true)
        << "after the key towards " << step.expected;
  }
  press(Ok);
  EXPECT_EQ(pictureOf(41), "") << "panel 2 shows in place of the grid";
  // The walk above ended on button 2, so one step to the right reaches button 3.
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
  // The flag allows one opening of the board. The first message below uses it up, and the second
  // finds it cleared.
  G_ShellState->isFirst = true;
  for (int time = 0; time < 2; ++time) {
    doudizhu.push(DoudizhuPeer::Game, 102, Json::object({{"errno", 0}}));
    advance();
  }
  EXPECT_FALSE(G_ShellState->isFirst);
  // Tag 51 is button 1, which a board has once, so counting it counts the boards and would show a
  // second one laid over the first.
  int boards = 0;
  for (const auto& button : allShowing<Button>())
    boards += button->tag() == 51 ? 1 : 0;
  EXPECT_EQ(boards, 1);
}

}  // namespace
}  // namespace vorla::test
