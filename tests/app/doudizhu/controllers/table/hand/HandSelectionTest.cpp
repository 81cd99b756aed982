/*
 * Checks how a selection moves its cursor, lifts cards, puts them down and completes a
 * combination. The selection works directly on the fixture's hand, so a test fills the hand, calls
 * the selection and reads the outcome from the cards as a string of signs, one for each card in
 * hand order.
 */
#include <gmock/gmock.h>

#include "app/doudizhu/controllers/table/hand/HandSelection.h"
#include "app/doudizhu/utils/Hands.h"

namespace vorla::test {
using namespace ddz;

namespace {

class HandSelectionTest : public testing::Test {
protected:
  // Replaces the cards inside the hand that the selection already refers to, so no new selection
  // is needed.
  void hold(std::string_view ranks) { hand = toHandCards(cards(ranks)); }

  /// One sign a card: x played, _ down, o framed, ^ lifted, * lifted and framed.
  std::string flags() const {
    std::string signs;
    for (const HandCard& card : hand) {
      // The index is 2 for a lifted card plus 1 for a framed one: a card that is both gives 3, the
      // sign *. A played card shows x whatever its other flags are.
      signs += card.sended ? 'x' : "_o^*"[2 * card.top + card.selected];
    }
    return signs;
  }

  HandCards hand;
  // Declared after the hand, because it is built from it.
  HandSelection selection{hand};
};

}  // namespace

TEST_F(HandSelectionTest, TheCursorSkipsPlayedCardsAndWraps) {
  hold("KQJ98");
  // With K and 9 played, the first Left passes over the 9 to the J. Right then goes from the 8
  // round the end, over the K, to the Q.
  hand[0].sended = hand[3].sended = true;
  selection.onPlayerWantSelectLeftCard();
  EXPECT_EQ(flags(), "x_ox_");
  selection.onPlayerWantSelectRightCard();
  EXPECT_EQ(flags(), "x__xo");
  selection.onPlayerWantSelectRightCard();
  EXPECT_EQ(flags(), "xo_x_");
  selection.onPlayerWantSelectLeftCard();
  EXPECT_EQ(flags(), "x__xo");
}

TEST_F(HandSelectionTest, TheCursorKeepsThePlayersLiftsButPutsAHintDown) {
  hold("KQQ98");
  // liftOnly() lifts without framing, as a hint does. The next cursor move drops such cards, while
  // one lifted by the player stays up.
  selection.liftOnly(cards("QQ"));
  EXPECT_EQ(flags(), "_^^__");
  selection.onPlayerWantSelectRightCard();
  EXPECT_EQ(flags(), "___o_");

  selection.onPlayerWantLiftUpCard();
  selection.onPlayerWantSelectRightCard();
  EXPECT_EQ(flags(), "___^o");
  // One card is lifted and another framed; the check wants both on the same card.
  EXPECT_FALSE(selection.haveCardsAlreadyTopSelected());
  selection.onPlayerWantSelectLeftCard();
  EXPECT_TRUE(selection.haveCardsAlreadyTopSelected());
  selection.onPlayerWantPutDownCard();
  EXPECT_EQ(flags(), "___o_");
}

TEST_F(HandSelectionTest, CompletionOnlyAddsAndValidityIgnoresTheHandsOrder) {
  hold("7 9 7 5 6 8");
  // One 7 does not answer a pair of fives. Completion adds the 7 at index 2 and leaves the first
  // where it is.
  const RivalPlay fives{{"35", "45"}, CardType::Pair};
  selection.selectOnly({0});
  selection.onPlayerWantLiftUpCard();
  EXPECT_FALSE(selection.isTopedCardsValidToSend(fives));
  selection.onAutoChooseLiftUpCard(fives);
  EXPECT_EQ(flags(), "*_^___");
  EXPECT_TRUE(selection.isTopedCardsValidToSend(fives));

  // With nullopt there is no play to beat. 5 and 6 alone are no combination; completion adds 7, 8
  // and 9 for a straight and leaves the second 7 down.
  selection.liftOnly(cards("56"));
  EXPECT_FALSE(selection.isTopedCardsValidToSend(std::nullopt));
  selection.onAutoChooseLiftUpCard(std::nullopt);
  EXPECT_EQ(flags(), "^^_^^^");
  EXPECT_TRUE(selection.isTopedCardsValidToSend(std::nullopt));
}

}  // namespace vorla::test
