/*
 * Checks the betting pad's model without a screen: a turn's offers go in, clicks move the shown
 * amount, and the pad answers with a type and the number each button would send. The shown amount
 * decides the type, so the same pad passes from call to raise to cap or all-in and back. Turn
 * takes the call, the raise step and the stack, in that order.
 */
#include <gtest/gtest.h>

#include "app/dezhou/lobby/table/models/ActionPad.h"
#include "app/dezhou/lobby/table/models/Turns.h"

namespace vorla::dz {
namespace {

using B = ActionPad::Button;

TEST(ActionPad, OpensOnTheCallAndStepsTheRaiseBothWays) {
  ActionPad pad(Turn(20, 20, 1000));
  EXPECT_EQ(pad.ShownAmount(), 20);
  EXPECT_EQ(pad.Type(), PadType::Call);
  EXPECT_FALSE(pad.IsEnabled(B::Down));
  EXPECT_TRUE(pad.IsEnabled(B::Up) && pad.IsEnabled(B::Left) && pad.IsEnabled(B::Center));

  // The first raise is the call plus one step, 20 + 20 = 40. The result is false because the top
  // is not reached.
  EXPECT_FALSE(pad.OnUpClick());
  EXPECT_EQ(pad.ShownAmount(), 40);
  EXPECT_EQ(pad.Type(), PadType::Raise);
  EXPECT_EQ(pad.RightAction(), 20) << "the call, though a raise shows";
  EXPECT_EQ(pad.CenterAction(), 40);

  pad.OnDownClick();
  EXPECT_EQ(pad.ShownAmount(), 20);
  EXPECT_EQ(pad.Type(), PadType::Call);
  EXPECT_FALSE(pad.IsEnabled(B::Down));
  EXPECT_EQ(pad.LeftAction(), -1);
}

TEST(ActionPad, AHeldKeyStepsHarderAfterTheFifthPressUntilAnyRelease) {
  ActionPad pad(Turn(20, 20, 1000));
  for (int press = 0; press < 8; ++press) {
    pad.OnKeyDown();
    pad.OnUpClick();
  }
  // Five steps of 20 lead from 20 to 120, then three of 60 lead to 300. The release brings the
  // step back to 20, hence 320 below.
  EXPECT_EQ(pad.ShownAmount(), 300);
  pad.OnKeyReleased();
  pad.OnKeyDown();
  pad.OnUpClick();
  EXPECT_EQ(pad.ShownAmount(), 320);
}

TEST(ActionPad, StopsAtTheCapOrTheStack) {
  TurnButtonsDZ capped = Turn(20, 100, 1000);
  capped.cur_max_bet = 300;
  ActionPad pad(capped);
  pad.OnUpClick();
  EXPECT_EQ(pad.ShownAmount(), 120);
  pad.OnUpClick();
  EXPECT_EQ(pad.ShownAmount(), 220);
  // A full step would give 320, so the amount stops at the cap of 300 and the click reports the
  // top with true.
  EXPECT_TRUE(pad.OnUpClick());
  EXPECT_EQ(pad.ShownAmount(), 300);
  EXPECT_EQ(pad.Type(), PadType::Cap);
  EXPECT_FALSE(pad.IsEnabled(B::Up));
  // Down subtracts from the cap itself, 300 - 100 = 200, and does not return to the 220 shown
  // before it.
  pad.OnDownClick();
  EXPECT_EQ(pad.ShownAmount(), 200);
  EXPECT_EQ(pad.Type(), PadType::Raise);
  EXPECT_TRUE(pad.IsEnabled(B::Up));

  ActionPad open(Turn(20, 600, 1000));
  open.OnUpClick();
  // From 620 a step would give 1220, more than the stack, so all 1000 go in.
  EXPECT_TRUE(open.OnUpClick());
  EXPECT_EQ(open.ShownAmount(), 1000);
  EXPECT_EQ(open.Type(), PadType::Allin);
}

TEST(ActionPad, ChecksAndAllInsWithoutACall) {
  ActionPad check(TurnButtonsDZ{.call = Hidden(0),
                                .raise = Shown(10),
                                .allin = Hidden(990),
                                .check = Shown(0),
                                .fold = Shown(-1)});
  EXPECT_EQ(check.ShownAmount(), 0);
  EXPECT_EQ(check.Type(), PadType::Check);
  EXPECT_EQ(check.RightTitle(), PadType::Check);
  EXPECT_EQ(check.RightAction(), 0);
  EXPECT_EQ(check.CenterAction(), 0);
  check.OnUpClick();
  EXPECT_EQ(check.ShownAmount(), 10);
  check.OnDownClick();
  EXPECT_EQ(check.Type(), PadType::Check);

  ActionPad allin(TurnButtonsDZ{.allin = Shown(600), .fold = Shown(-1)});
  EXPECT_EQ(allin.ShownAmount(), 600);
  EXPECT_EQ(allin.Type(), PadType::Allin);
  EXPECT_EQ(allin.CenterAction(), 600);
  EXPECT_FALSE(allin.IsEnabled(B::Up));
  // With nothing to raise, the click changes nothing and returns false, although the amount is
  // already the highest.
  EXPECT_FALSE(allin.OnUpClick());
  EXPECT_EQ(allin.ShownAmount(), 600);
}

}  // namespace
}  // namespace vorla::dz
