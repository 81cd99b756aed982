/*
 * Checks how cards are classified and which play may follow another. Hands written as rank letters
 * go through wq to typeOfPlay, and the resulting HandType is compared with an expected one or must
 * not be legal. The comparison test gives pairs of plays to compare_with_last_cards; an opening
 * play, which has nothing to beat, goes to checkCurrentDispatch instead.
 */
#include <gmock/gmock.h>

#include "app/doudizhu/utils/BeatTest.h"
#include "app/doudizhu/utils/HandType.h"
#include "app/doudizhu/utils/Hands.h"

namespace vorla::test {
using namespace ddz;
using namespace ddz::CardPredicate;
using enum HandKind;

TEST(HandType, RecognisesEveryCombination) {
  // The rank of a run is that of its highest group, and the number after it counts the groups: 33
  // 44 55 gives rank 5 and length 3. Carried cards do not raise the rank. In 333 444 5555 77 the
  // fourth 5 rides along with the two sevens, which makes three threes with three singles.
  const std::pair<std::string_view, HandType> cases[] = {
      {"7", {TYPE_SINGLE, Rank{7}}},
      {"r", {.card_type = TYPE_SINGLE, .rank = Rank::joker, .suit = Suit::red}},
      {"22", {TYPE_PAIR, Rank::two}},
      {"br", {TYPE_SUPER_BOMB, Rank::joker}},
      {"222", {TYPE_THREE, Rank::two}},
      {"9999", {TYPE_BOMB, Rank{9}}},
      {"333 b", {TYPE_THREE_WITH_ONE, Rank{3}}},
      {"222 3", {TYPE_THREE_WITH_ONE, Rank::two}},
      {"333 br", {TYPE_THREE_WITH_TWO, Rank{3}}},
      {"222 44", {TYPE_THREE_WITH_TWO, Rank::two}},
      {"TJQKA", {TYPE_STRAIGHT, Rank::ace, 5}},
      {"33 44 55", {TYPE_PAIR_STRAIGHT, Rank{5}, 3}},
      {"333 444", {TYPE_THREE_STRAIGHT, Rank{4}, 2}},
      {"KKK AAA 5 6", {TYPE_THREE_WITH_ONE, Rank::ace, 2, true}},
      {"333 444 55", {TYPE_THREE_WITH_ONE, Rank{4}, 2, true}},
      {"333 444 br", {TYPE_THREE_WITH_ONE, Rank{4}, 2, true}},
      {"333 444 5555 77", {TYPE_THREE_WITH_ONE, Rank{5}, 3, true}},
      {"333 444 55 66", {TYPE_THREE_WITH_TWO, Rank{4}, 2, true}},
      {"KKK 3333 4", {TYPE_THREE_WITH_ONE, Rank::king, 1, true, true}},
      {"333 4444 5", {TYPE_THREE_WITH_ONE, Rank{3}, 1, true, true}},
      {"3333 4 b", {TYPE_FOUR_WITH_TWO_SINGLE, Rank{3}}},
      {"3333 br", {TYPE_FOUR_WITH_ONE_PAIR, Rank{3}}},
      {"3333 44 55", {TYPE_FOUR_WITH_TWO_PAIR, Rank{3}}},
  };
  for (const auto& [hand, type] : cases) {
    EXPECT_EQ(typeOfPlay(wq(hand)), type) << hand;
  }
}

TEST(HandType, RefusesWhatIsNoCombination) {
  // A two cannot be part of a run, hence JQKA2, KK AA 22 and AAA 222. 333 444 555 777 is refused
  // although the sevens could be counted as three carried singles.
  for (const std::string_view hand : {"",
                                      "34",
                                      "2b",
                                      "334",
                                      "3456",
                                      "33 44",
                                      "34568",
                                      "JQKA2",
                                      "KK AA 22",
                                      "33 44 55 6",
                                      "AAA 222",
                                      "AAA 222 3 4",
                                      "AAA 222 33 44",
                                      "333 555 7 8",
                                      "333 4 5",
                                      "3333 4",
                                      "3333 4444",
                                      "3333 44 5",
                                      "333 4444 55",
                                      "333 444 555 777"}) {
    EXPECT_FALSE(typeOfPlay(wq(hand)).legal()) << hand;
  }
}

TEST(HandType, PairsCannotRideOnAThreeAFourAndASingle) {
  EXPECT_FALSE(typeOfPlay(wq("333 4444 5 66")).legal());
  // 3 + 4 + 1 cards and six pairs make 20, as many as the largest hand in the game.
  EXPECT_FALSE(typeOfPlay(wq("333 4444 5 66 77 99 JJ KK 22")).legal());
}

TEST(BeatTest, JudgesAPlayAgainstTheLast) {
  const struct {
    std::string_view lifted, last;
    bool beats;
  } cases[] = {
      {"5", "", false},
      {"56", "3", false},
      {"5", "5", false},
      {"55", "3", false},
      {"b", "2", true},
      {"r", "b", true},
      {"b", "r", false},
      {"3333", "22", true},
      {"3333", "4444", false},
      {"4444", "3333", true},
      {"4444", "br", false},
      {"br", "2222", true},
      {"5555", "3333 45", true},
      {"5555 67", "3333 45", true},
      {"5555 66", "3333 45", false},
      {"456789", "34567", false},
      {"45678", "75364", true},
      {"KKK 5555 6", "333 4", true},
      {"555 66", "333 4", false},
      {"555 666 78", "333 444 56", true},
      {"555 6", "333 444 56", false},
  };
  for (const auto& [lifted, last, beats] : cases) {
    // The standing play comes first in this call, the reverse of the table's columns. The number
    // of cards may differ: KKK 5555 6 beats 333 4, since both are threes of length 1.
    EXPECT_EQ(compare_with_last_cards(wq(last), wq(lifted)), beats) << lifted << " over " << last;
  }
  EXPECT_TRUE(checkCurrentDispatch(std::nullopt, typeOfPlay(wq("3"))));
}

}  // namespace vorla::test
