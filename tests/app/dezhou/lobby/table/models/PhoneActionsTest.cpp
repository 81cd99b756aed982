/*
 * Checks the model behind the phone's turn buttons: the call-or-check button, the raise button
 * with its slider, the fold button and the quick bets. A click returns a Press, which either
 * carries an amount to send, asks for the slider to open, or does neither. The slider turns a
 * percentage into one of a row of stops, and the chosen amount decides the raise button's face.
 * One test sets the same offers before ActionPad, so a change to the rules of one model must be
 * made in the other too.
 */
#include <gtest/gtest.h>

#include "app/dezhou/lobby/table/models/ActionPad.h"
#include "app/dezhou/lobby/table/models/PhoneActions.h"
#include "app/dezhou/lobby/table/models/Turns.h"

namespace vorla::dz {
namespace {

using Face = PhoneActions::RaiseFace;

TEST(PhoneActions, TheSliderStopsFromTheSmallestRaiseToTheStack) {
  PhoneActions actions(Turn(10, 10, 1000));
  EXPECT_EQ(actions.CallAmount(), 10);
  EXPECT_FALSE(actions.CallShowsCheck());
  EXPECT_EQ(actions.Face(), Face::Raise);

  // The first click only opens the slider, at the smallest raise of 10 + 10 = 20. A later click
  // sends the amount chosen.
  const PhoneActions::Press first = actions.OnMRaiseClick();
  EXPECT_TRUE(first.openSlider);
  EXPECT_FALSE(first.send);
  EXPECT_EQ(actions.RaiseAmount(), 20);

  // From 20 to 1000 in steps of 10 there are 980 / 10 + 1 = 99 stops, numbered from 1.
  ASSERT_EQ(actions.StopCount(), 99);
  EXPECT_EQ(actions.StopAmount(1), 20);
  EXPECT_EQ(actions.StopAmount(2), 30);
  EXPECT_EQ(actions.StopAmount(98), 990);
  EXPECT_EQ(actions.StopAmount(99), 1000);
  actions.ChipsSliderValue(actions.StopPercent(50));
  EXPECT_EQ(actions.RaiseAmount(), 510);
  // A percentage just past a stop belongs to the next one. Stop 50 is 20 + 49 * 10 = 510, so the
  // slightest move beyond it gives 520.
  actions.ChipsSliderValue(actions.StopPercent(50) + 0.001);
  EXPECT_EQ(actions.RaiseAmount(), 520);
  actions.ChipsSliderValue(100);
  EXPECT_EQ(actions.Face(), Face::Allin);
  EXPECT_EQ(actions.OnMRaiseClick().send, 1000);

  // The stack is no whole number of steps, so the last stop is a short one: 100, 200, then 250.
  // Each stop takes an equal share of the slider, here a third.
  PhoneActions few(Turn(0, 100, 250));
  ASSERT_EQ(few.StopCount(), 3);
  EXPECT_EQ(few.StopAmount(1), 100);
  EXPECT_EQ(few.StopAmount(2), 200);
  EXPECT_EQ(few.StopAmount(3), 250);
  EXPECT_NEAR(few.StopPercent(1), 33.3, 0.1);
  EXPECT_TRUE(few.CallShowsCheck());
  // A check sends 0, which differs from sending nothing, so callers must test whether send holds a
  // value and not whether it is zero.
  EXPECT_EQ(few.OnMCallClick().send, 0);
}

// Stops have to be computed from their number, since a list of 4e18 amounts would fit in no
// memory. The tolerance allows for floating point, as neighbouring doubles near 2e18 lie 256
// apart.
TEST(PhoneActions, AHugeStackWithATinyStepCostsNothing) {
  PhoneActions actions(Turn(0, 1, 4'000'000'000'000'000'000));
  EXPECT_EQ(actions.StopCount(), 4'000'000'000'000'000'000);
  actions.ChipsSliderValue(50);
  EXPECT_NEAR(static_cast<double>(actions.RaiseAmount()), 2e18, 1e4);
}

TEST(PhoneActions, ACapTakesThePlaceOfTheStack) {
  TurnButtonsDZ capped = Turn(20, 100, 1000);
  capped.cur_max_bet = 300;
  PhoneActions actions(capped);
  // This click opens the slider. Only the one after the slider has moved sends the 300.
  actions.OnMRaiseClick();
  actions.ChipsSliderValue(100);
  EXPECT_EQ(actions.Face(), Face::Cap);
  EXPECT_EQ(actions.RaiseAmount(), 300);
  EXPECT_EQ(actions.OnMRaiseClick().send, 300);
}

TEST(PhoneActions, AShortStackOpensOnTheTopAmount) {
  // The smallest raise would be 50 + 100 = 150, above the stack of 120. No range is left for a
  // slider, so the first click sends the 120 at once, and a cap of 120 works the same way.
  PhoneActions actions(Turn(50, 100, 120));
  EXPECT_EQ(actions.Face(), Face::Allin);
  EXPECT_EQ(actions.OnMRaiseClick().send, 120);

  TurnButtonsDZ capped = Turn(50, 100, 1000);
  capped.cur_max_bet = 120;
  EXPECT_EQ(PhoneActions(capped).Face(), Face::Cap);
  EXPECT_EQ(PhoneActions(capped).OnMRaiseClick().send, 120);
}

TEST(PhoneActions, AnAllInWithoutACallGreysTheCallButUnlessACheckIsOffered) {
  PhoneActions allin(TurnButtonsDZ{.call = Hidden(0),
                                   .raise = Hidden(0),
                                   .allin = Shown(800),
                                   .check = Hidden(0),
                                   .fold = Shown(-1)});
  EXPECT_EQ(allin.Face(), Face::Allin);
  EXPECT_TRUE(allin.CallShowsCheck());
  EXPECT_FALSE(allin.CallEnabled());
  // A greyed button gives an empty send, not a 0, which would be a check.
  EXPECT_FALSE(allin.OnMCallClick().send);
  EXPECT_EQ(allin.OnMRaiseClick().send, 800);

  // On a pot-limit table the cap is the amount bet, never an earlier turn's.
  TurnButtonsDZ capped{.call = Hidden(0),
                       .raise = Hidden(0),
                       .allin = Shown(800),
                       .check = Hidden(0),
                       .fold = Shown(-1),
                       .cur_max_bet = 350};
  // The cap of 350 lies below the all-in of 800, so it sets both the face and the amount sent.
  PhoneActions pot(capped);
  EXPECT_EQ(pot.Face(), Face::Cap);
  EXPECT_EQ(pot.RaiseAmount(), 350);
  EXPECT_EQ(pot.OnMRaiseClick().send, 350);

  // A check offered beside the all-in stays a check.
  capped.check = Shown(0);
  PhoneActions checkable(capped);
  EXPECT_TRUE(checkable.CallEnabled());
  EXPECT_EQ(checkable.OnMCallClick().send, 0);
}

// The phone's buttons and the television's pad act on the same offers: the call-or-check button
// and the pad's Up, the raise button and the pad's Right (or OK for the all-in alone), the fold
// button and the pad's Down.
TEST(PhoneActions, EachButtonActsOnlyWhereTheTurnOffersItsAction) {
  struct Case {
    const char* name;
    TurnButtonsDZ offers;
    bool call, raise, fold;
  };
  const auto offer = [](bool call, bool raise, bool allin, bool check, bool fold) {
    return TurnButtonsDZ{.call = {.is_visible = call, .num = 100},
                         .raise = {.is_visible = raise, .num = 100},
                         .allin = {.is_visible = allin, .num = 800},
                         .check = {.is_visible = check, .num = 0},
                         .fold = {.is_visible = fold, .num = -1}};
  };
  // The three last columns are the expected call, raise and fold buttons. An all-in opens the
  // raise button when it stands alone or beside a check, but not beside a call without a raise.
  const Case cases[] = {
      {"a call and a raise", offer(true, true, true, false, true), true, true, true},
      {"a check and a raise", offer(false, true, true, true, true), true, true, true},
      {"the all-in alone", offer(false, false, true, false, true), false, true, true},
      {"a call without a raise", offer(true, false, true, false, true), true, false, true},
      {"a check beside the all-in", offer(false, false, true, true, true), true, false, true},
      {"nothing but a fold", offer(false, false, false, false, true), false, false, true},
      {"no fold", offer(false, true, true, true, false), true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhoneActions phone(c.offers);
    const ActionPad pad(c.offers);
    EXPECT_EQ(phone.CallEnabled(), c.call);
    // In the pad's enum, Right carries the call or check, Left the fold and Up the raise.
    EXPECT_EQ(pad.IsEnabled(ActionPad::Button::Right), c.call);
    EXPECT_EQ(phone.OnMCallClick().send.has_value(), c.call);
    EXPECT_EQ(phone.FoldEnabled(), c.fold);
    EXPECT_EQ(pad.IsEnabled(ActionPad::Button::Left), c.fold);
    EXPECT_EQ(phone.OnMFoldClick().send, c.fold ? std::optional<std::int64_t>(-1) : std::nullopt);
    EXPECT_EQ(phone.RaiseEnabled(), c.raise);
    // With the all-in alone Up is disabled, so Center counts as the raise there. The type is
    // checked too, because Center also confirms calls and checks.
    const bool padRaises =
        pad.IsEnabled(ActionPad::Button::Up) ||
        (pad.IsEnabled(ActionPad::Button::Center) && pad.Type() == PadType::Allin);
    EXPECT_EQ(padRaises, c.raise);
    const PhoneActions::Press press = phone.OnMRaiseClick();
    EXPECT_EQ(press.send.has_value() || press.openSlider, c.raise);
    if (!c.call) {
      EXPECT_TRUE(phone.CallShowsCheck()) << "greyed on the check word";
    }
  }
}

// Hidden entries are skipped without leaving a gap, so the second entry fills the first button. A
// greyed entry keeps its place but sends nothing.
TEST(PhoneActions, QuickBetsFillTheFirstThreeVisibleEntries) {
  TurnButtonsDZ buttons = Turn(10, 10, 1000);
  buttons.quick_bet = {
      {.is_visible = false, .is_enable = true, .num = 5, .name = "1"},
      {.is_visible = true, .is_enable = true, .num = 30, .name = "3", .type = 0},
      {.is_visible = true, .is_enable = false, .num = 60, .name = "1/2", .type = 1},
  };
  PhoneActions actions(buttons);
  const auto& bets = actions.QuickBets();
  EXPECT_EQ(bets[0].amount, 30);
  EXPECT_TRUE(bets[0].bigBlindPicture && bets[0].timesSign);
  EXPECT_FALSE(bets[1].bigBlindPicture || bets[1].timesSign || bets[1].enabled);
  // Clicks count the buttons from 1 while QuickBets() is indexed from 0, so click 1 sends bets[0].
  EXPECT_EQ(actions.OnMRapidBetClick(1).send, 30);
  EXPECT_FALSE(actions.OnMRapidBetClick(2).send) << "greyed";
  EXPECT_FALSE(bets[2].enabled) << "no entry, greyed";
  EXPECT_FALSE(actions.OnMRapidBetClick(3).send) << "no entry";
  EXPECT_FALSE(actions.OnMRapidBetClick(4).send);

  // A whole multiple such as 2 has the times sign with type 1 as well, unlike the fraction 1/2
  // above.
  buttons.quick_bet = {{.is_visible = true, .is_enable = true, .num = 90, .name = "2", .type = 1}};
  PhoneActions pot(buttons);
  EXPECT_TRUE(pot.QuickBets()[0].timesSign);
}

TEST(PhoneActions, TheSliderRestsWithoutAStepOrAStack) {
  // A raise step of 0 yields no stops, so moving the slider must leave the amount as it was.
  PhoneActions actions(Turn(10, 0, 1000));
  EXPECT_FALSE(actions.SliderWorks());
  EXPECT_EQ(actions.StopCount(), 0);
  const std::int64_t before = actions.RaiseAmount();
  actions.ChipsSliderValue(60);
  EXPECT_EQ(actions.RaiseAmount(), before);
}

}  // namespace
}  // namespace vorla::dz
