/*
 * Spins the prize wheel and compares the name under the pointer with the prize the server drew.
 * The wheel opens when the server pushes its table, so openWheel() enters the lobby first and then
 * sends one. The answer to a draw has to be set before draw() is called; after that the tests let
 * the time of the spin pass and look at the dial, the prize box and the number of requests. The
 * last test covers a second wheel, which moves in steps.
 */
#include <cmath>

#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTable_yuan.h"
#include "engine/render/text/Label.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;

class Wheel : public DeviceTest {
protected:
  void openWheel(int draws = 3) {
    enterLobby();
    server.push(ROTARY_TABLE, server.fixture(ROTARY_TABLE).set("free_lottery_count", draws));
    advance();
  }

  // The id picks the prize the next draw stops on, and drawsLeft is the count the button shows
  // afterwards.
  void willDraw(int id, int drawsLeft = 2) {
    server.answer(ROTARY_TABLE_LUCKY_DRAW,
                  Json::object({{"id", id}, {"free_lottery_count", drawsLeft}}));
  }

  void draw(Seconds then = MOMENT) { choose("Button_lucky", then); }
  void dismiss() { settings.IsTv() ? press(KeyName::Left) : tapAt({100, 100}); }
  std::size_t drawsAsked() const { return server.received(ROTARY_TABLE_LUCKY_DRAW).size(); }

  /// The name straight above the hub of the topmost dial.
  static std::string underPointer(std::string_view dialName = "bg_rolette") {
    const auto dial = showing(dialName);
    // The hub is taken in world coordinates, as the labels are, so the comparison holds however
    // far the dial has turned.
    const Vec2 hub = dial->toWorld(dial->size().center());
    for (const auto& node : showingNodes(*dial)) {
      const auto label = node.as<Label>();
      const Vec2 away = node->worldBox().center() - hub;
      // A label counts when its centre lies within 1 unit of the hub sideways and above it, since
      // y grows upwards. The test for a label comes first because other nodes have no text to
      // return.
      if (label && std::abs(away.x) < 1 && away.y > 0) return label->text();
    }
    // This matches no prize name, so a dial that stopped between two prizes fails with a readable
    // message.
    return "nothing";
  }
};
VORLA_ON_BOTH_DEVICES(Wheel);

TEST_P(Wheel, StopsWithThePointerOnEachDrawnPrize) {
  openWheel();
  EXPECT_EQ(textOf("Text_lucky"), "免费3次");
  picture("wheel");
  // The wheel stays open from prize to prize, so each spin starts from where the last one stopped.
  for (const Json& prize : server.fixture(ROTARY_TABLE)["prize_configs"].items()) {
    const std::string name = prize["name"].textOr();
    willDraw(prize["id"].smallIntegerOr(0));
    // By now the dial has come to rest; the prize box follows within the further 1.2 seconds
    // below.
    draw(4.6);
    EXPECT_EQ(underPointer(), name);
    EXPECT_EQ(textOf("Text_lucky"), "免费2次");
    if (name == "1000金币") picture("wheel_stopped");
    if (settings.IsTv()) {
      EXPECT_EQ(focusRingsShowing(), 1);
      EXPECT_TRUE(uncovered(*showing("Button_lucky"))) << "the turning wheel hides the ring";
    }

    advance(1.2);
    if (onTop(MB_MYSTERIOUS_GIFT_BAG)) {
      ASSERT_TRUE(waitUntil([] { return shows("里面什么也没有"); }));
    } else {
      EXPECT_EQ(textOf("getitem/Text_title"), name);
    }
    dismiss();
    // The prize's own flag decides whether closing its box leads to the bag or straight back to
    // the wheel.
    EXPECT_EQ(onTop(MB_BAG), prize["is_go_package"].flag());
    if (onTop(MB_BAG)) press(KeyName::Back);
    ASSERT_TRUE(onTop(MB_ROTARY_TABLE));
  }
}

TEST_P(Wheel, TheLastDrawOpensTheBagAndEndsTheWheel) {
  openWheel(1);
  draw(6);
  picture("mystery_bag");
  // Back must not close the gift bag while it is still opening.
  press(KeyName::Back);
  EXPECT_TRUE(onTop(MB_MYSTERIOUS_GIFT_BAG));
  EXPECT_EQ(boxCount(), 1);
  advance(2);
  EXPECT_TRUE(shows("200金币") && shows("20奖券") && shows("1元红包"));
  picture("wheel_prizes");
  choose("Button_getItem");
  // With the single draw used up, no wheel is waiting behind the prizes.
  EXPECT_EQ(boxCount(), 0);
}

TEST_P(Wheel, AsksForOneDrawAtATime) {
  openWheel();
  willDraw(12);
  server.stall(ROTARY_TABLE_LUCKY_DRAW);
  draw();
  // This press falls while the first request is unanswered, and the one after resume() while the
  // wheel turns. Neither may send another.
  draw();
  server.resume(ROTARY_TABLE_LUCKY_DRAW);
  advance();
  draw();
  EXPECT_EQ(drawsAsked(), 1);

  // Six seconds outlast a whole spin, so a spin that survived the closing would have shown its
  // prize by then.
  settings.IsTv() ? press(KeyName::Back, 6) : tap("Button_close", 6);
  EXPECT_EQ(boxCount(), 0) << "closing drops the spin and its prize box";
}

TEST_P(Wheel, ARefusalOrALostConnectionFreesTheButton) {
  openWheel();
  server.refuse(ROTARY_TABLE_LUCKY_DRAW, -1);
  draw();
  // The tip of the refusal is closed so that it cannot take the next press.
  CloseBoxOfType(MB_TIPS);
  server.stall(ROTARY_TABLE_LUCKY_DRAW);
  draw();
  EXPECT_EQ(drawsAsked(), 2);

  // The connection goes while the draw is still unanswered. After reconnecting with Button_left
  // the button must work again.
  server.drop();
  advance();
  choose("Button_left", 2);
  draw();
  EXPECT_EQ(drawsAsked(), 3);
}

TEST_P(Wheel, WithoutDrawsItSaysSoAndCloses) {
  openWheel(0);
  draw();
  EXPECT_TRUE(shows("次数已用完"));
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_ROTARY_TABLE));
  EXPECT_EQ(drawsAsked(), 0);
}

TEST_P(Wheel, TheSteppingWheelStopsOnThePrizeAndCannotBeLeftBefore) {
  constexpr BoxKey<RotaryTable> STEPPING_WHEEL{"stepping wheel"};
  enterLobby();
  // The stepping wheel gets a key of the test's own, which must be registered before OpenBox can
  // find it.
  G_VorlaMsgBoxDefine->Register<VorlaMsgBoxRotaryTable_yuan>(STEPPING_WHEEL);
  OpenBox(STEPPING_WHEEL, RotaryTable::From(server.fixture(ROTARY_TABLE).set("index", 3)));
  advance();
  EXPECT_EQ(underPointer("Sprite_rotary"), "10奖券");
  picture("wheel_stepping");

  willDraw(16);
  draw();
  // Back comes in the middle of the spin and must be ignored, so that the prize is still shown.
  press(KeyName::Back);
  ASSERT_TRUE(waitUntil([] { return shows("恭喜您获得1元红包"); }));
  EXPECT_EQ(underPointer("Sprite_rotary"), "1元红包");
  dismiss();
  // The first dismissal closed the prize; this one closes the wheel, which can be left again now
  // that it has stopped.
  settings.IsTv() ? press(KeyName::Back) : tapAt({100, 100});
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
