/*
 * Plays the phone's fruit machine with touches and a few keys, from the lobby on. The box is
 * turned by -90 degrees, so touches are aimed at the centres of world boxes and places are
 * compared on the 1920 by 1080 surface. open() sets the login and exchange replies before it
 * enters the lobby, because payed and units decide whether a bet counts, raises the limit box or
 * raises the gold box. Counters and balance are then read from the model of the open box.
 */
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/FruitMachineCore.h"
#include "engine/input/Input.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using enum KeyName;

// Listed in the order of the model's areas, which count from 1, so area n is AREAS[n - 1].
constexpr const char* AREAS[] = {"btnBar",      "btn77",    "btnShuangXing", "btnXiGua",
                                 "btnLingDang", "btnMuGua", "btnJuZi",       "btnPingGuo"};

/// The phone's machine, held upright: what a finger does that a remote cannot.
class FruitPhone : public testing::Test, public Hall {
protected:
  FruitPhone() : Hall(DeviceModel::Mobile) {}

  void open(int payed = 1, std::int64_t units = 500) {
    boot();
    server.answer(LOGIN, server.fixture(LOGIN).set("payed", payed).set("gold", 500000));
    server.answer(GOLD_EXCHANGE_GAME_CURRENCY, Json::object({{"bet", units}}));
    enterLobby();
    chooseCell("List_games", 2);
    ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_MOBILE));
  }

  // Looked up anew at each call, since a test may quit and open a second box. The machine must be
  // open.
  static const FruitMachineCore& machine() {
    return *MsgBoxMgr().isMessageBox(MB_FRUIT_MACHINE_MOBILE).as<FruitMachineCore>();
  }

  static int counter(int area) { return machine().Model().Counter(area); }

  static Vec2 centreOf(std::string_view name) { return showing(name)->worldBox().center(); }

  /// Keeps a finger on the control for so long, then lifts it there.
  void hold(std::string_view name, Seconds duration) {
    G_Input->beginTouch(centreOf(name));
    advance(duration);
    G_Input->endTouch(centreOf(name));
    advance(0.05);
  }

  std::size_t sent(VorlaCommand code) const { return server.received(code).size(); }
};

TEST_F(FruitPhone, TheTurnedBoardTakesEachTouchOnTheAreaUnderTheFinger) {
  open();
  EXPECT_EQ(MsgBoxMgr().GetTopShowingBox()->rotation(), -90);
  const Rect board = MsgBoxMgr().GetTopShowingBox()->worldBox();
  EXPECT_NEAR(board.size.width, 1920, 0.5) << "upright on the landscape surface";
  EXPECT_NEAR(board.size.height, 1080, 0.5);
  // Area n gets n units, so areas mixed up by the turn would show. 1 to 8 add up to 36; btnAll
  // then adds one to each of the eight, which makes 44.
  for (int area = 1; area <= 8; ++area) {
    for (int times = 0; times < area; ++times)
      tap(AREAS[area - 1], 0.05);
  }
  for (int area = 1; area <= 8; ++area)
    EXPECT_EQ(counter(area), area) << AREAS[area - 1];
  EXPECT_EQ(machine().Model().balance, 500 - 36);
  tap("btnAll", 0.05);
  EXPECT_EQ(counter(8), 9);
  EXPECT_EQ(machine().Model().balance, 500 - 44);
}

TEST_F(FruitPhone, AHeldAreaKeepsBettingUntilTheFingerSlidesOff) {
  open();
  // The landing finger bets one unit, and from 0.3 s on another follows about every 0.1 s: 2 units
  // at 0.31 s and, with those of 0.4, 0.5 and 0.6 s, 5 units at 0.61 s.
  G_Input->beginTouch(centreOf("btnMuGua"));
  advance(0.05);
  EXPECT_EQ(counter(6), 1) << "one unit as the finger lands";
  advance(0.2);
  EXPECT_EQ(counter(6), 1);
  advance(0.06);
  EXPECT_EQ(counter(6), 2) << "then one from 0.3 s on";
  advance(0.3);
  EXPECT_EQ(counter(6), 5);

  G_Input->moveTouch(centreOf("btnJuZi"));
  advance(0.2);
  // Counted once the slide has had time to act. The area slid onto gets nothing, as the touch did
  // not begin there.
  const int slid = counter(6);
  advance(0.5);
  EXPECT_EQ(counter(6), slid) << "sliding off ends the repeat";
  EXPECT_EQ(counter(7), 0);
  G_Input->endTouch(centreOf("btnJuZi"));
  advance(0.1);

  hold("btnXiGua", 0.15);
  advance(0.5);
  EXPECT_EQ(counter(4), 1) << "a short touch is one unit";
}

TEST_F(FruitPhone, AHeldButtonRaisesOneTurnedRefusalBox) {
  open(0);
  // A second is long enough for several repeats, yet the machine and a single limit box must be
  // the two boxes showing.
  hold("btnBar", 1);
  EXPECT_EQ(MsgBoxMgr().GetShowingBoxes().size(), 2U);
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_LIMIT));
  EXPECT_EQ(MsgBoxMgr().GetTopShowingBox()->rotation(), -90);
  // This is the 1080 wide square in the middle of the surface: (1920 - 1080) / 2 = 420.
  const Rect middle{{420, 0}, {1080, 1080}};
  EXPECT_TRUE(middle.contains(showing("btnGoto")->worldBox().center()));
  picture("fruit_machine_phone_limit");
  tap("Button_back");

  EXPECT_TRUE(onTop(MB_FRUIT_MACHINE_MOBILE));
}

TEST_F(FruitPhone, AnAreaChosenByKeysIsNotHeldOnceTheFingerLifts) {
  // The keys light the chosen area as a finger would; that light is no finger.
  open(0);
  // One step moves the choice from area 1 to area 2, which is the btn77 tapped next.
  press(Right);
  tap("btn77", 0.05);
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_LIMIT));
  advance(1);
  tap("Button_back");
  advance(1);
  EXPECT_TRUE(onTop(MB_FRUIT_MACHINE_MOBILE)) << "a closed limit box stays closed";
  EXPECT_EQ(MsgBoxMgr().GetShowingBoxes().size(), 1U);

  quit();
  open();
  press(Right);
  tap("btn77", 0.05);
  advance(1);
  EXPECT_EQ(counter(2), 1) << "a short touch is one unit";
  EXPECT_EQ(machine().Model().balance, 499);
}

TEST_F(FruitPhone, TooLittleBalanceRaisesOneGoldNotEnoughBox) {
  // btnAll needs 8 units and there are 7, so the bet is refused as a whole and area 1 stays at 0
  // too.
  open(1, 7);
  hold("btnAll", 1);
  EXPECT_EQ(MsgBoxMgr().GetShowingBoxes().size(), 2U);
  ASSERT_TRUE(onTop(MB_GOLD_NOT_ENOUGH));
  EXPECT_EQ(MsgBoxMgr().GetTopShowingBox()->rotation(), -90);
  EXPECT_EQ(counter(1), 0);
}

TEST_F(FruitPhone, AHeldButtonAsksForOneMergeAtATime) {
  open();
  tap("btnPingGuo", 0.05);
  // One unit bet leaves 499, the credit in the reply. The win stays apart from it until a merge,
  // which the next touch on an area asks for.
  server.answer(FRUIT_MACHINE_START, Json::object({{"stop_id", 5},
                                                   {"type", 0},
                                                   {"win", 5},
                                                   {"credit", 499},
                                                   {"wins", Json::object({{"5", 5}})}}));
  tap("btnConfirm");
  ASSERT_TRUE(waitUntil([] { return !machine().IsLocked(); }, 12));
  server.stall(MERGE_GAME_CURRENCY);
  // A push lets the held finger be heard while the merge is awaited.
  G_Input->beginTouch(centreOf("btnPingGuo"));
  for (int tick = 0; tick < 10; ++tick) {
    server.push(PLAYER_CHANGE, Json::object({{"gold", 0}}));
    advance(0.1);
  }
  G_Input->endTouch(centreOf("btnPingGuo"));
  EXPECT_EQ(sent(MERGE_GAME_CURRENCY), 1U);
}

TEST_F(FruitPhone, AFingerLiftedWhileTheWinIsCountedEndsItsRepeat) {
  open();
  tap("btnPingGuo", 0.05);
  server.answer(FRUIT_MACHINE_START, Json::object({{"stop_id", 5},
                                                   {"type", 0},
                                                   {"win", 300},
                                                   {"credit", 499},
                                                   {"wins", Json::object({{"5", 300}})}}));
  tap("btnConfirm");
  ASSERT_TRUE(waitUntil([] { return !machine().IsLocked(); }, 12));
  server.answer(MERGE_GAME_CURRENCY, Json::object({{"credit", 799}}));
  G_Input->beginTouch(centreOf("btnPingGuo"));
  advance(0.5);
  ASSERT_TRUE(machine().IsLocked()) << "the merged win is being counted";
  // The finger lifts while the machine is locked. If that went unnoticed, the repeat would go on
  // after the unlock, and counter 8 would rise and the balance fall below 499 + 300 = 799.
  G_Input->endTouch(centreOf("btnPingGuo"));
  ASSERT_TRUE(waitUntil([] { return !machine().IsLocked(); }, 5));
  advance(1);
  EXPECT_EQ(counter(8), 0) << "the lifted finger bets no more";
  EXPECT_EQ(machine().Model().balance, 799);
}

TEST_F(FruitPhone, TheDownKeyBetsOnTheChosenAreaAsOnATelevision) {
  open();
  // Two steps from area 1 reach area 3. Down bets there alone, while Up reaches area 8 as well, so
  // area 3 ends with 2 units and area 8 with 1.
  press(Right);
  press(Right);
  press(Down);
  EXPECT_EQ(counter(3), 1);
  press(Up);
  EXPECT_EQ(counter(3), 2);
  EXPECT_EQ(counter(8), 1);
}

TEST_F(FruitPhone, TheTickerScrollsInsideTheTurnedBox) {
  server.answer(
      SGJ_MARQUEE,
      Json::array({Json::object({{"id", 1},
                                 {"count", 1},
                                 {"notice_type", 0},
                                 {"new_content", "恭喜 &玩家|FFD45E& 在水果机赢得大三元"}})}));
  open();
  const auto panel = showing("Panel_marquee");
  ASSERT_TRUE(panel);
  const Rect clip = panel->worldBox();
  EXPECT_NEAR(clip.size.width, panel->size().height, 0.5) << "the clip turns with the box";
  EXPECT_NEAR(clip.size.height, panel->size().width, 0.5);
  const Rect board = MsgBoxMgr().GetTopShowingBox()->worldBox();
  EXPECT_TRUE(board.contains(clip.center()));
  // The turn puts the top of the upright box at the left of the surface, hence a small x instead
  // of a small y.
  EXPECT_LT(clip.center().x, board.center().x - 500) << "near the top of the upright box";
  // The name between the & signs becomes a label of its own. It is searched for at each use, and
  // an empty handle means that none shows.
  const auto word = [] {
    for (const auto& label : allShowing<Label>()) {
      if (label->text() == "玩家") return label;
    }
    return Handle<Label>{};
  };
  ASSERT_TRUE(word());
  // The label exists but lies outside the clip, which hitTest respects; 3 s of scrolling bring it
  // inside.
  EXPECT_FALSE(word()->hitTest(word()->worldBox().center())) << "not yet in the panel";
  advance(3);
  EXPECT_TRUE(word()->hitTest(word()->worldBox().center()));
  picture("fruit_machine_phone_ticker");
}

TEST_F(FruitPhone, TheMenuButtonOpensTheUprightRules) {
  open();
  tap("btnMenu");
  ASSERT_TRUE(onTop(MB_FRUIT_MACHINE_HELP));
  const auto help = MsgBoxMgr().GetTopShowingBox();
  EXPECT_EQ(help->rotation(), -90);
  EXPECT_EQ(showing("Sprite_bg").as<Sprite>()->picture(), "fruitMachine/fm_help_mobile.png");
  // A y of 1420 would lie below the 1080 high window; the turn of the box is what brings the
  // button inside.
  EXPECT_EQ(showing("Button_back")->position(), (Vec2{1420, 1420}));
  const Rect window{{0, 0}, {1920, 1080}};
  EXPECT_TRUE(window.contains(showing("Button_back")->worldBox().center()));
  picture("fruit_machine_phone_help");
  tap("Button_back");
  EXPECT_TRUE(onTop(MB_FRUIT_MACHINE_MOBILE));
}

}  // namespace
}  // namespace vorla::test
