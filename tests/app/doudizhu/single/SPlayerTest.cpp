/*
 * Checks how plays are sorted into types and which cards the offline player sends. Hands are
 * written as short texts, which cards() converts and ranksOf() turns back. Because the player may
 * choose at random, answers() asks the same question 500 times and counts the results, so a test
 * can pin down both the set of answers and how often one is given.
 */
#include <map>

#include "app/doudizhu/single/PlayType.h"
#include "app/doudizhu/single/SPlayer.h"
#include "app/doudizhu/utils/Hands.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
using namespace ddz;
using testing::ElementsAre;
using testing::Key;

TEST(OfflinePlayType, FollowsTheOfflineServersOwnRules) {
  using enum CardType;
  // The Unknown row marks the limits: "3456" is too short for a straight and "3344" for a row of
  // pairs. Both kings may go with four of a kind ("3333 br") but not with three ("AAA br").
  const std::pair<CardType, std::vector<std::string_view>> cases[] = {
      {Single, {"3", "r"}},
      {Pair, {"22"}},
      {DoubleKing, {"br"}},
      {ThreeOfKind, {"777"}},
      {Bomb, {"AAAA"}},
      {ThreeOfKindPlusOne, {"AAA r"}},
      {ThreeOfKindPlusPair, {"AAA 33"}},
      {Straight, {"34567", "TJQKA", "3456789TJQ"}},
      {StraightDouble, {"334455", "33445566", "3344556677"}},
      {StraightThree, {"333444", "333444555"}},
      {StraightThreePlusSingle, {"333444 57", "333444 55", "333444555 789"}},
      {StraightThreePlusPair, {"333444 55 66"}},
      {FourPlusOne, {"3333 57", "3333 55", "3333 br"}},
      {FourPlusTwo, {"3333 55 77"}},
      {Unknown,
       {"", "Ab", "3344", "3456", "AAA br", "333 45", "333 555", "333444555 67b", "333 4444 5"}},
  };
  for (const auto& [type, plays] : cases) {
    for (const std::string_view play : plays) {
      EXPECT_EQ(getCardsType(cards(play)), type) << play;
    }
  }
}

class SPlayerTest : public EngineTest {
protected:
  static constexpr int TRIES = 500;

  /// How often each answer is given.
  static std::map<std::string, int> answers(std::string_view hand, std::string_view last) {
    SPlayer player;
    // Dealt once for all tries, so the counts rely on sendCards() leaving the hand as it is.
    player.setCards(cards(hand));
    std::map<std::string, int> counts;
    for (int i = 0; i < TRIES; ++i) {
      ++counts[ranksOf(player.sendCards(cards(last)))];
    }
    return counts;
  }
};

TEST_F(SPlayerTest, PlaysItsLowestAnswer) {
  const struct {
    std::string_view last, hand, answer;
  } cases[] = {
      {"", "33 44 A", "A"},
      {"", "3333 444 KK b", "KK"},
      {"", "br", "br"},
      {"5", "4 66 9 K", "9"},
      {"5", "4 66 r", ""},
      {"55", "44 666 99", "99"},
      {"555", "444 888 999", "888"},
      {"555 K", "888 3 4", "3888"},
      {"555 K", "888 33", ""},
      {"555 KK", "888 33 44", "33888"},
      {"34567", "4 6 77 888 9 T J", "6789T"},
      {"TJQKA", "JQKA2", ""},
      {"334455", "44 555 66 77", "445566"},
      {"333444", "555 777 888", "777888"},
      {"333444 57", "555 666 8 9 T", "55566689"},
      {"333444 57", "555 666 8 99", ""},
      {"333444 5577", "555 666 88 99", "5556668899"},
      {"9999 34", "5555 TTTT 3 6 77", "36TTTT"},
      {"9999 34", "TTTT 3 77", "77TTTT"},
      {"9999 3344", "TTTT 55 77 88", "5577TTTT"},
      {"9999", "5555 TTTT", "TTTT"},
      {"9999", "5555 br", ""},
      {"br", "2222", ""},
  };
  // A single key means that all 500 tries agreed. Over "5" the hand "4 66 9 K" gives 9, since the
  // pair is not split for a single, whereas "4 6 77 888 9 T J" does give up a 7 and an 8 for the
  // straight 6789T.
  for (const auto& [last, hand, answer] : cases) {
    EXPECT_THAT(answers(hand, last), ElementsAre(Key(answer))) << hand << " over " << last;
  }
}

TEST_F(SPlayerTest, SometimesThrowsItsCheapestBombWhenItHasNoAnswer) {
  auto counts = answers("3 5555 9999 br", "2");
  EXPECT_THAT(counts, ElementsAre(Key(""), Key("5555")));
  // The bomb comes about one time in five, here 100 of 500. The standard deviation is about 9, so
  // 30 allows for more than three of them.
  EXPECT_NEAR(counts["5555"], TRIES / 5, 30);
  EXPECT_THAT(answers("3 br", "333 4444 5"), ElementsAre(Key(""), Key("br")));
}

}  // namespace vorla::test
