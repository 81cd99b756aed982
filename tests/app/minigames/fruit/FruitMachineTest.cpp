/*
 * Plays the fruit machine from the lobby to the cash-out, on a television by keys and on a phone
 * by touch, against a server whose replies each test sets. A round runs through the fixture's
 * helpers: bet places units, confirm starts the spin, waitForBoard lets the show run until the
 * board unlocks, and back opens the cash-out. The checks read the requests that the server got,
 * the labels and lamps in sight, and the machine's model. A reply is mostly set before the key
 * that asks for it, because the machine goes on by itself once it arrives.
 */
#include <limits>

#include "app/lobby/common/Formats.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/FruitBoard.h"
#include "app/minigames/fruit/FruitMachineCore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/Storage.h"
#include "peers/minigames/MiniGamesPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using enum KeyName;

constexpr int FRUIT_MACHINE_CELL = 2;
constexpr std::string_view CONNECTION_LOST = "服务器连接已断开";

// Keeps the order of the numbers and takes a list of any length. The tests pass eight units, one
// for each area, while Bonus passes its lamps, which may be none.
Json Bets(std::initializer_list<int> units) {
  Json list = Json::array();
  for (const int unit : units) {
    list.push(unit);
  }
  return list;
}

// The credit is the balance after the bets were taken and without the win, which stays apart until
// it is merged: 50 units less 2 give a credit of 48, and a win of 40 makes 88 only with the merge.
Json Spin(int stop, std::int64_t win, std::int64_t credit, Json wins = Json::object()) {
  return Json::object(
      {{"stop_id", stop}, {"type", 0}, {"win", win}, {"credit", credit}, {"wins", wins}});
}

// The spin stops on lamp 3 and leaves a credit of 40 whatever was bet, so a test that merges has
// to count from 40: a win of 30 gives 70. The cells are the lamps that the show lights after lamp
// 3.
Json Bonus(int type, int animation, std::initializer_list<int> cells, std::int64_t win,
           Json wins = Json::object()) {
  return Json::object({{"stop_id", 3},
                       {"type", type},
                       {"animation", animation},
                       {"cells", Bets(cells)},
                       {"win", win},
                       {"credit", 40},
                       {"wins", wins}});
}

class FruitMachine : public DeviceTest {
protected:
  /// Opens the machine from the lobby with this much gold, changed into so many units.
  void open(std::int64_t gold = 5000, std::int64_t units = 50, bool guided = false) {
    boot();
    // These flags mark the guide as seen. Without them the first OK on a television sends no
    // start, and a test that only bets and confirms would wait in vain.
    if (!guided) {
      G_Storage->setInteger("fruit_machine_newbee_1", 1);
      G_Storage->setInteger("fruit_machine_newbee_2", 1);
    }
    // Both replies have to stand before the lobby is entered and the machine chosen, since those
    // steps ask for them.
    server.answer(LOGIN, server.fixture(LOGIN).set("gold", gold));
    server.answer(GOLD_EXCHANGE_GAME_CURRENCY, Json::object({{"bet", units}}));
    enterLobby();
    chooseCell("List_games", FRUIT_MACHINE_CELL);
    // A failed ASSERT returns from this helper only, so the test that called it still runs on.
    ASSERT_TRUE(onTop(box()));
  }

  BoxKey<> box() const { return settings.IsTv() ? MB_FRUIT_MACHINE : MB_FRUIT_MACHINE_MOBILE; }

  // Looks the box up anew at each call and finds it beneath other boxes too, so a test can read
  // the mode or the balance while a message covers the machine.
  const FruitMachineCore& machine() const {
    const auto found = MsgBoxMgr().isMessageBox(box()).as<FruitMachineCore>();
    expect(static_cast<bool>(found), "the fruit machine is not open");
    return *found;
  }

  // Areas count from 1 and the array from 0, so area 2 gives "btn77". The index is not checked:
  // the area must be 1 to 8.
  static std::string areaButton(int area) {
    constexpr const char* BUTTONS[] = {"btnBar",      "btn77",    "btnShuangXing", "btnXiGua",
                                       "btnLingDang", "btnMuGua", "btnJuZi",       "btnPingGuo"};
    return BUTTONS[area - 1];
  }

  /// One unit on an area, as the player of the device would put it there.
  void bet(int area) {
    if (settings.IsTv()) {
      // Right moves the highlight until it stands on the area, and Down places the unit. The
      // machine must be on top: under a box selected() gives 0, and the loop would go on pressing.
      while (selected() != area)
        press(Right, 0.1);
      press(Down, 0.1);
    } else {
      tap(areaButton(area), 0.1);
    }
  }

  /// The area whose button is highlighted on a television.
  int selected() const {
    // Returns the first highlighted area, or 0 when none is, as on a phone or while a box covers
    // the machine.
    for (int area = 1; area <= 8; ++area) {
      if (showing(areaButton(area)).as<Widget>()->isHighlighted()) return area;
    }
    return 0;
  }

  // One button does what the state of the board calls for: it starts a spin, turns on auto play
  // while one runs, merges a win that is pending, or ends the count of a merged win.
  void confirm(Seconds then = MOMENT) {
    settings.IsTv() ? press(Ok, then) : tap("btnConfirm", then);
  }

  // Asks for the cash-out box over the machine, which itself closes only after a choice there.
  void back() { settings.IsTv() ? press(Back) : tap("btnClose"); }

  bool waitForBoard(Seconds limit = 12) {
    // This holds at once if the board has not locked yet, so the step before must give the machine
    // time to lock, or the test must wait for the lock first.
    return waitUntil([this] { return !machine().IsLocked(); }, limit);
  }

  // Lists the lamps by number, not in the order in which they lit, so an expected list must be
  // ascending.
  static std::vector<int> litLamps() {
    std::vector<int> lit;
    for (int lamp = 1; lamp <= 24; ++lamp) {
      if (showing(fmt::format("Sprite_fruit_{}", lamp))) lit.push_back(lamp);
    }
    return lit;
  }

  // A blank counter stays std::nullopt and so differs from one that shows 0.
  std::vector<std::optional<int>> counters() const {
    std::vector<std::optional<int>> shown;
    for (const auto& counter : machine().Model().counters)
      shown.push_back(counter);
    return shown;
  }

  // Counts requests as they arrive, so one that is stalled or refused counts as well.
  std::size_t sent(VorlaCommand code) const { return server.received(code).size(); }
};
VORLA_ON_BOTH_DEVICES(FruitMachine);

// On a television the guide is left on, so the same spin also leads through it to its end. Two of
// 50 units leave 48, and the win of 40 makes 88.
TEST_P(FruitMachine, TheFirstSpinWinsAndTheWinIsCountedIntoTheBalance) {
  open(5000, 50, settings.IsTv());
  EXPECT_EQ(server.received(GOLD_EXCHANGE_GAME_CURRENCY).front(), Json::object({{"gold", 5000}}));
  EXPECT_EQ(sent(SGJ_MARQUEE), 1U);
  EXPECT_EQ(textOf("AtlasLabel_balance"), "50");
  picture("fruit_machine");

  if (settings.IsTv()) {
    press(Ok);
    EXPECT_EQ(sent(FRUIT_MACHINE_START), 0U) << "the guide waits for the arrows first";
    EXPECT_TRUE(showing("Sprite_newbee_l_r"));
    // The highlight begins on area 1: Right takes it to area 2, and each Down puts one unit there,
    // which matches the two taps on the phone.
    press({Right, Down, Down});
    picture("fruit_machine_guide");
  } else {
    tap("btn77", 0.1);
    tap("btn77", 0.1);
  }
  EXPECT_EQ(textOf("AtlasLabel_77"), "2");
  EXPECT_EQ(textOf("AtlasLabel_balance"), "48");

  server.answer(FRUIT_MACHINE_START, Spin(16, 40, 48, Json::object({{"16", 40}})));
  confirm();
  ASSERT_EQ(server.received(FRUIT_MACHINE_START),
            std::vector<Json>{Json::object({{"bets", Bets({0, 2, 0, 0, 0, 0, 0, 0})}})});
  ASSERT_TRUE(waitForBoard());
  EXPECT_EQ(litLamps(), std::vector<int>{16});
  EXPECT_EQ(textOf("AtlasLabel_round"), "40");
  // Lamp 16 belongs to area 2, so that area alone keeps its counter after the spin; the other
  // seven go blank, and a blank label is empty, not "0".
  const auto blank = std::optional<int>{};
  EXPECT_EQ(counters(),
            (std::vector<std::optional<int>>{blank, 2, blank, blank, blank, blank, blank, blank}));
  EXPECT_EQ(textOf("AtlasLabel_bar"), "");
  picture("fruit_machine_won");

  server.answer(MERGE_GAME_CURRENCY, Json::object({{"credit", 88}}));
  // With a win pending, the button merges and starts nothing. The count takes a step of 1 each
  // hundredth of a second, so after 0.1 s the balance is near 58, well between 48 and 88.
  confirm(0.1);
  EXPECT_EQ(sent(MERGE_GAME_CURRENCY), 1U);
  EXPECT_EQ(sent(FRUIT_MACHINE_START), 1U);
  const auto balance = std::stoi(textOf("AtlasLabel_balance"));
  EXPECT_GT(balance, 48) << "the win is counted up";
  EXPECT_LT(balance, 88);
  ASSERT_TRUE(waitForBoard(3));
  EXPECT_EQ(textOf("AtlasLabel_balance"), "88");
  EXPECT_EQ(textOf("AtlasLabel_round"), "0");
  if (settings.IsTv()) {
    EXPECT_EQ(G_Storage->getInteger("fruit_machine_newbee_1"), 1);
    EXPECT_EQ(G_Storage->getInteger("fruit_machine_newbee_2"), 1);
  }
}

// Three spins follow from two presses. The credits are 49, then 40 with a win of 30 that merges to
// 70, then 0, which ends the auto play.
TEST_P(FruitMachine, AutoPlayRepeatsTheBetsThroughABonusUntilTheBalanceRunsOut) {
  open();
  bet(1);
  server.answer(FRUIT_MACHINE_START, Spin(7, 0, 49));
  confirm(1);
  // Pressed while the first spin still runs, the button turns on auto play instead of starting
  // another spin.
  confirm();
  EXPECT_EQ(machine().Mode(), ConfirmMode::Auto);
  EXPECT_EQ(showing("Sprite_btnName").as<Sprite>()->picture(),
            "fruitMachine/fm_buttongoname_3.png");

  // The losing spin asks again with the same bets, a second after its result.
  const Json wins = Json::object({{"5", 10}, {"8", 10}, {"20", 10}});
  // Set while the first spin runs, as the next start goes out without a key and would otherwise
  // get the old reply.
  server.answer(FRUIT_MACHINE_START, Bonus(1, 4, {5, 8, 20}, 30, wins));
  ASSERT_TRUE(waitUntil([this] { return sent(FRUIT_MACHINE_START) == 2; }));
  EXPECT_EQ(server.received(FRUIT_MACHINE_START).back()["bets"], Bets({1, 0, 0, 0, 0, 0, 0, 0}));

  // Lamp by lamp, 0.727 s apart.
  std::vector<Seconds> lit;
  // Lamp 3 is where the spin stopped, and the cells 5, 8 and 20 join it one by one. Whole lists
  // are compared, so a lamp out of turn would fail the wait.
  for (const auto& lamps : {std::vector<int>{3, 5}, {3, 5, 8}, {3, 5, 8, 20}}) {
    ASSERT_TRUE(waitUntil([&] { return litLamps() == lamps; }));
    lit.push_back(G_Clock->elapsed());
  }
  EXPECT_NEAR(lit[1] - lit[0], 0.727, 0.02);
  EXPECT_NEAR(lit[2] - lit[1], 0.727, 0.02);
  picture("fruit_machine_bonus");

  // Auto play merges the win by itself, so the replies to the merge and to the spin after it must
  // both stand before the show ends.
  server.answer(MERGE_GAME_CURRENCY, Json::object({{"credit", 70}}));
  server.answer(FRUIT_MACHINE_START, Spin(7, 0, 0));
  ASSERT_TRUE(waitUntil([this] { return sent(MERGE_GAME_CURRENCY) == 1; }));
  const Seconds merged = G_Clock->elapsed();
  ASSERT_TRUE(waitUntil([this] { return sent(FRUIT_MACHINE_START) == 3; }));
  EXPECT_NEAR(G_Clock->elapsed() - merged, 0.5, 0.1) << "the next spin follows the merge";

  // Nothing is left for the next spin.
  ASSERT_TRUE(waitUntil([] { return onTop(MB_GOLD_NOT_ENOUGH); }));
  EXPECT_EQ(sent(FRUIT_MACHINE_START), 3U);
  EXPECT_EQ(machine().Mode(), ConfirmMode::Ready);
  EXPECT_EQ(showing("Sprite_btnName").as<Sprite>()->picture(),
            "fruitMachine/fm_buttongoname_1.png");
}

TEST_P(FruitMachine, CashingOutCanGoOnToTheFisherman) {
  open(88000, 88);
  back();
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_MERGE));
  EXPECT_EQ(textOf("Text_Currency"), "88");
  EXPECT_EQ(textOf("Text_gold"), "88000");
  EXPECT_TRUE(showing("Sprite_newbee"));
  // On a phone the cash-out lies turned by a quarter like the machine, while the fisherman that
  // follows stands upright on both devices.
  EXPECT_EQ(MsgBoxMgr().GetTopShowingBox()->rotation(), settings.IsTv() ? 0 : -90);
  for (const char* control : {"Button_back", "Button_fisherman", "Button_again", "Button_ok"}) {
    EXPECT_TRUE(insideSafeArea(control));
  }
  picture("fruit_machine_cash_out");

  // Going on to the fisherman sends a tag of 1; a plain cash-out with Button_ok sends an empty
  // object.
  server.answer(GAME_CURRENCY_EXCHANGE_GOLD, Json::object({{"tag", 1}}));
  choose("Button_fisherman");
  EXPECT_EQ(server.received(GAME_CURRENCY_EXCHANGE_GOLD).front(), Json::object({{"tag", 1}}));
  EXPECT_EQ(G_Storage->getInteger("fruit_machine_back_newbee"), 1);
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(box()));
  ASSERT_TRUE(onTop(MB_VORLA_FISHERMAN));
  EXPECT_EQ(MsgBoxMgr().GetTopShowingBox()->rotation(), 0);
  EXPECT_EQ(sent(VORLA_FISHERMAN_NETS), 1U);
}

// Units on the areas still belong to the player until the spin: 98 in the balance and 2 on area 1
// make 100. After it, the credit of 98 and the pending win of 30 make 128; the 2 that area 1 still
// shows were spent and do not count.
TEST_P(FruitMachine, CashingOutCountsTheUnitsOnTheAreasOrThePendingWin) {
  open(5000, 100);
  bet(1);
  bet(1);
  back();
  EXPECT_EQ(textOf("Text_Currency"), "100");
  EXPECT_EQ(selected(), 0) << "under the box only the box shows a choice";
  choose("Button_again");
  EXPECT_TRUE(onTop(box()));
  EXPECT_EQ(selected(), settings.IsTv() ? 1 : 0);

  server.answer(FRUIT_MACHINE_START, Spin(4, 30, 98, Json::object({{"4", 30}})));
  confirm();
  ASSERT_TRUE(waitForBoard());
  back();
  EXPECT_EQ(textOf("Text_Currency"), "128");
  server.answer(GAME_CURRENCY_EXCHANGE_GOLD, Json::object({{"tag", 0}}));
  choose("Button_ok");
  EXPECT_EQ(server.received(GAME_CURRENCY_EXCHANGE_GOLD).front(), Json::object());
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_EQ(G_Audio->music(), "vl_bgMusic.mp3");
}

TEST_P(FruitMachine, TheLobbyShowsTheGoldThatTheStandInHallPaysOut) {
  boot();
  G_Storage->setInteger("fruit_machine_newbee_1", 1);
  G_Storage->setInteger("fruit_machine_newbee_2", 1);
  server.player().setGold(88000);
  const auto standIn = MakeMiniGamesPeers(server, GamePeers::Use::Program);
  enterLobby();
  chooseCell("List_games", FRUIT_MACHINE_CELL);
  ASSERT_TRUE(onTop(box()));
  EXPECT_EQ(textOf("AtlasLabel_balance"), "88");
  for (int spin = 0; spin < 3; ++spin) {
    for (const int area : {1, 5, 8})
      bet(area);
    confirm();
    ASSERT_TRUE(waitForBoard());
  }
  back();
  const std::string paid = textOf("Text_gold");
  // If the gold had not changed, the last check would also pass with a lobby that still showed the
  // old amount.
  ASSERT_NE(paid, "88000") << "the spins changed the balance";
  choose("Button_ok");
  ASSERT_EQ(boxCount(), 0U);
  // The lobby shortens large amounts, so the figure from the box goes through the same conversion
  // before the two are compared.
  EXPECT_EQ(textOf("AtlasLabel_gold"), GetConversionAmount(std::stoll(paid)));
}

TEST_P(FruitMachine, AShowThatCannotPlayOrALampOffTheRingStillEndsTheSpin) {
  open();
  // An animation that does not play, a show without lamps, and a stop beyond the 24 lamps. Each
  // wins 0, so the next confirm starts a spin and does not merge.
  for (const Json& reply : {Bonus(1, 6, {5, 8}, 0), Bonus(1, 4, {}, 0), Spin(31, 0, 50)}) {
    bet(1);
    server.answer(FRUIT_MACHINE_START, reply);
    confirm();
    ASSERT_TRUE(waitForBoard()) << reply.dump();
  }
  back();
  EXPECT_TRUE(onTop(MB_FRUIT_MACHINE_MERGE)) << "the balance can be cashed out";
}

TEST_P(FruitMachine, WinsBeyondAnyNumberAddUpToTheLargestAndCashOut) {
  open();
  bet(1);
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Two wins of the largest 64-bit number cannot be added without overflow, nor can the credit of
  // 40 be added to such a sum for the cash-out. The sums must stop at the largest number for the
  // box to open.
  server.answer(FRUIT_MACHINE_START,
                Bonus(1, 4, {5, 8}, most, Json::object({{"3", most}, {"5", most}, {"8", 60}})));
  confirm();
  ASSERT_TRUE(waitForBoard());
  back();
  EXPECT_TRUE(onTop(MB_FRUIT_MACHINE_MERGE));
}

TEST_P(FruitMachine, AStartIsAskedForOnceWhileItsReplyIsAwaited) {
  open();
  bet(3);
  server.stall(FRUIT_MACHINE_START);
  confirm();
  // A push's reply count frees the keys early.
  server.push(PLAYER_CHANGE, Json::object({{"gold", 0}}));
  advance();
  // The reply is still held back, so neither key may act: a second start would bet twice, and a
  // cash-out would pay units that are already staked.
  confirm();
  back();
  EXPECT_EQ(sent(FRUIT_MACHINE_START), 1U);
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_FRUIT_MACHINE_MERGE));

  server.answer(FRUIT_MACHINE_START, Spin(7, 0, 49));
  server.resume(FRUIT_MACHINE_START);
  advance();
  // The reply has come, but the board stays locked while its spin runs.
  ASSERT_TRUE(machine().IsLocked());
  ASSERT_TRUE(waitForBoard());
  server.refuse(FRUIT_MACHINE_START, -24);
  // No unit is placed anew: confirm plays the last bets again. The stalled, the refused and this
  // last start after the refusal make the three that are counted at the end.
  confirm();
  EXPECT_TRUE(onTop(MB_GOLD_NOT_ENOUGH));
  settings.IsTv() ? press(Back) : tap("Button_back");
  server.answer(FRUIT_MACHINE_START, Spin(7, 0, 48));
  confirm();
  EXPECT_EQ(sent(FRUIT_MACHINE_START), 3U) << "a refused start frees the board";
}

TEST_P(FruitMachine, APlayerWhoNeverPaidIsOfferedTheShop) {
  boot();
  // The login must say that nothing was paid, which open() does not set, so this test opens the
  // machine itself. The bet then brings up the limit box, and the balance stays at 50.
  server.answer(LOGIN, server.fixture(LOGIN).set("payed", 0).set("gold", 5000));
  server.answer(GOLD_EXCHANGE_GAME_CURRENCY, Json::object({{"bet", 50}}));
  G_Storage->setInteger("fruit_machine_newbee_1", 1);
  G_Storage->setInteger("fruit_machine_newbee_2", 1);
  enterLobby();
  chooseCell("List_games", FRUIT_MACHINE_CELL);
  bet(2);
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_LIMIT));
  picture("fruit_machine_limit");
  choose("btnGoto");
  EXPECT_TRUE(onTop(MB_SHOP));
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_FRUIT_MACHINE_LIMIT));
  EXPECT_EQ(machine().Model().balance, 50);
}

// Two boxes overlap when their ranges cross on both axes. The comparisons are strict, so boxes
// that only share an edge do not count.
bool Overlap(const Rect& one, const Rect& other) {
  return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
         other.bottom() < one.top();
}

TEST_F(HallTest, TheFirstGuideBubblesKeepInsideTheSafeAreaAndOffTheBoard) {
  boot();
  enterLobby();
  chooseCell("List_games", FRUIT_MACHINE_CELL);
  const auto machine = MsgBoxMgr().isMessageBox(MB_FRUIT_MACHINE);
  ASSERT_TRUE(machine);
  std::vector<std::pair<std::string, Rect>> board;
  for (int area = 1; area <= 8; ++area) {
    board.emplace_back(FruitAreas()[area - 1].button,
                       machine->find(FruitAreas()[area - 1].button)->worldBox());
    board.emplace_back(FruitAreas()[area - 1].counter,
                       machine->find(FruitAreas()[area - 1].counter)->worldBox());
  }
  for (int lamp = 1; lamp <= 24; ++lamp) {
    const std::string name = fmt::format("Sprite_fruit_{}", lamp);
    // An unlit lamp is not showing, so its place is taken with find, which reaches hidden nodes
    // too.
    board.emplace_back(name, machine->find(name)->worldBox());
  }

  for (const char* bubble : {"Sprite_newbee_l_r", "Sprite_menu_newbee"}) {
    SCOPED_TRACE(bubble);
    ASSERT_TRUE(showing(bubble));
    const Rect box = showing(bubble)->worldBox();
    // The safe area leaves out 5% at each side of 1920 by 1080, so a bubble must lie within 96 to
    // 1824 across and 54 to 1026 up.
    EXPECT_GE(box.left(), 96);
    EXPECT_LE(box.right(), 1920 - 96);
    EXPECT_GE(box.bottom(), 54);
    EXPECT_LE(box.top(), 1080 - 54);
    for (const auto& [name, place] : board) {
      EXPECT_FALSE(Overlap(box, place)) << "covers " << name;
    }
  }
  picture("fruit_machine_first_guide");
}

TEST_F(HallTest, TheTelevisionMenuLeadsToTheFishermanTheShopAndTheRules) {
  for (const bool fishOff : {false, true}) {
    boot();
    server.answer(LOGIN, server.fixture(LOGIN).set("is_close_fish", fishOff));
    enterLobby();
    chooseCell("List_games", FRUIT_MACHINE_CELL);
    // Read before Menu is pressed, since opening the menu puts the hint away. With the fisherman
    // closed there is nothing to hint at.
    EXPECT_EQ(static_cast<bool>(showing("Sprite_menu_newbee")),
              !fishOff && G_Storage->getInteger("fruit_machine_menu_newbee") == 0);
    press(Menu);
    ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_MENU));
    EXPECT_FALSE(showing("Sprite_menu_newbee"));
    // Without the fisherman the entries move up by one, so the focus begins on the next one.
    EXPECT_EQ(focused(), fishOff ? "btnTopUp" : "btnFisherman");
    EXPECT_NEAR(showing("Sprite_sel")->position().y, showing(focused())->position().y, 0.5);
    press(Down);
    EXPECT_EQ(focused(), fishOff ? "btnDescribe" : "btnTopUp");
    EXPECT_NEAR(showing("Sprite_sel")->position().y, showing(focused())->position().y, 0.5);
    if (!fishOff) picture("fruit_machine_menu");
    press(Left);
    EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_FRUIT_MACHINE_MENU));

    press(Back);
    ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_MERGE));
    EXPECT_EQ(static_cast<bool>(showing("Button_fisherman")), !fishOff);
    EXPECT_EQ(focused(), fishOff ? "Button_ok" : "Button_fisherman");
    press(Right);
    EXPECT_EQ(focused(), fishOff ? "Button_again" : "Button_again");
    press(Ok);
    EXPECT_TRUE(onTop(MB_FRUIT_MACHINE));
    quit();
  }
}

TEST_P(FruitMachine, AMergedWinIsCountedInHundredthsOfASecondAndOkEndsTheCount) {
  open(5000, 100);
  bet(1);
  server.answer(FRUIT_MACHINE_START, Spin(3, 250, 99, Json::object({{"3", 250}})));
  confirm();
  ASSERT_TRUE(waitForBoard());
  server.answer(MERGE_GAME_CURRENCY, Json::object({{"credit", 349}}));
  // Earlier sounds are dropped so that only those of the count remain, one for each step.
  sounds.clear();
  confirm(FRAME_TIME);
  // The count begins only when the merge is answered, so the lock is awaited first; waiting for
  // the unlocked board at once would end before the count began.
  ASSERT_TRUE(waitUntil([this] { return machine().IsLocked(); }, 1));
  const Seconds started = G_Clock->elapsed();
  ASSERT_TRUE(waitUntil([this] { return !machine().IsLocked(); }, 3));
  // A hundredth of what is left, in whole units: 26 steps of 2, then 198 steps of 1.
  EXPECT_NEAR(G_Clock->elapsed() - started, 2.24, 0.05);
  EXPECT_EQ(std::ranges::count(sounds, "fruitMachine/music/bet8.mp3"), 224);
  EXPECT_EQ(machine().Model().balance, 349);

  bet(1);
  server.answer(FRUIT_MACHINE_START, Spin(3, 250, 349 - 1, Json::object({{"3", 250}})));
  confirm();
  ASSERT_TRUE(waitForBoard());
  server.answer(MERGE_GAME_CURRENCY, Json::object({{"credit", 598}}));
  // At 0.2 s most of a count of 2.24 s is still to come. The second OK must add all that is left
  // at once: 348 and 250 make 598.
  confirm(0.2);
  EXPECT_TRUE(machine().IsLocked());
  confirm(FRAME_TIME);
  EXPECT_FALSE(machine().IsLocked()) << "OK ends the count at once";
  EXPECT_EQ(machine().Model().balance, 598);
  EXPECT_EQ(machine().Model().win, 0);
}

TEST_P(FruitMachine, TheBoxOfALostConnectionComesBackOverTheMachineThatWaitsForIt) {
  boot();
  G_Storage->setInteger("fruit_machine_newbee_1", 1);
  G_Storage->setInteger("fruit_machine_newbee_2", 1);
  enterLobby();
  // A kick-out that keeps the connection open, its box put away, and then a drop leave the lobby
  // on a connection that is gone, with no box.
  server.push(KICK_USER_OUT);
  advance();
  ASSERT_TRUE(onTop(MB_ONE_BUTTON));
  press(Back);
  server.drop();
  advance(1);
  ASSERT_EQ(boxCount(), 0U);

  // The machine's first request finds the connection gone while the machine is being built.
  chooseCell("List_games", FRUIT_MACHINE_CELL);
  // The machine is found although the reconnect box lies over it: the failed request must not stop
  // it from opening.
  ASSERT_TRUE(MsgBoxMgr().isMessageBox(box()));
  EXPECT_TRUE(onTop(MB_TWO_BUTTON) && shows(CONNECTION_LOST));
  picture("fruit_machine_connection_lost");

  // Covered by a box that shows later, as a timer may open one, it comes back on top as soon as
  // the cash-out finds the connection gone.
  OpenBox(MB_FRUIT_MACHINE_MERGE, std::int64_t{50});
  advance();
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_MERGE));
  choose("Button_ok");
  EXPECT_TRUE(onTop(MB_TWO_BUTTON));
  // The machine and the reconnect box: the cash-out box has gone, and the lost connection is not
  // reported twice.
  EXPECT_EQ(boxCount(), 2U) << "one reconnect box, over the machine";

  choose("Button_left", 2);
  ASSERT_EQ(server.received(RE_LOGIN).size(), 1U);
  ASSERT_TRUE(onTop(box()));
  back();
  server.answer(GAME_CURRENCY_EXCHANGE_GOLD, Json::object({{"tag", 0}}));
  choose("Button_ok");
  EXPECT_EQ(boxCount(), 0U) << "the machine cashed out and closed";
}

}  // namespace
}  // namespace vorla::test
