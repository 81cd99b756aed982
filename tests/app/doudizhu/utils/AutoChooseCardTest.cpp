/*
 * Checks which cards are proposed once a player has lifted some from the hand, first for a free
 * lead and then against a standing play. Hands are written as rank text, turned into integer cards
 * for the chooser and back into ranks for the comparison. An empty result means that no proposal
 * is made. The last test compares full codes, because there the suit matters.
 */
#include <gmock/gmock.h>

#include "app/doudizhu/utils/AutoChooseCard.h"
#include "app/doudizhu/utils/Hands.h"

namespace vorla::test {
using namespace ddz;
using namespace ddz::AutoChooseCard;

TEST(AutoChooseCard, CompletesALead) {
  // A lead grows from the lifted cards. "56" needs five in a row starting at 5, so 456789T gives
  // 56789, while 345678 ends at 8 and gives nothing. A lifted pair takes all that the hand holds
  // of its rank and the neighbouring ranks: "77" gives 666777888.
  const struct {
    std::string_view lifted, hand, completed;
  } cases[] = {
      {"99", "9999 3", "9999"},
      {"77", "5555 666 777 888 99", "666777888"},
      {"77", "777 999", ""},
      {"22", "AAA 222", ""},
      {"AA", "KKK AAA 222", "KKKAAA"},
      {"56", "456789T", "56789"},
      {"56", "345678", ""},
      {"JQ", "JQKA2", ""},
      {"556", "3333 44 55 66 777", "44556677"},
      {"566", "55 66 77", "556677"},
      {"556", "55 66", ""},
      {"556", "44 55 6 77", ""},
      {"557", "55 66 77", ""},
      {"AA2", "KK AA 22", ""},
      {"555", "444 555", ""},
      {"5", "5555", ""},
      {"", "5555", ""},
  };
  for (const auto& [lifted, hand, completed] : cases) {
    const IntCards answer = getCardsFromTopCards({cards(hand), cards(lifted)});
    EXPECT_EQ(ranksOf(convertIntToCards(answer)), completed) << lifted << " of " << hand;
  }
}

TEST(AutoChooseCard, CompletesAnAnswerToThePlayThatStands) {
  using enum CardType;
  // The answer must keep the type and beat the standing play, or be a bomb, as 5555 over a K.
  // Extra cards are the lowest that fit: 777 with 5, 99 and JJ takes the 99 as its pair. Unlike a
  // lead, a straight may begin below the lifted cards, so 89 in 56789T gives 56789.
  const struct {
    CardType type;
    std::string_view standing, lifted, hand, completed;
  } cases[] = {
      {Single, "K", "5", "5555", "5555"},
      {Single, "3", "5", "555", ""},
      {Bomb, "6666", "5", "5555 9999", ""},
      {Bomb, "6666", "9", "5555 9999", "9999"},
      {Pair, "33", "b", "b 4", "br"},
      {Pair, "99", "8", "88", ""},
      {Pair, "", "8", "88", ""},
      {ThreeOfKind, "333", "2", "222 5", "222"},
      {ThreeOfKind, "", "7", "777", ""},
      {ThreeOfKindPlusOne, "333 A", "7", "777 5 J", "5777"},
      {ThreeOfKindPlusOne, "333 4", "7", "777 55", ""},
      {ThreeOfKindPlusOne, "888 4", "7", "777 5", ""},
      {ThreeOfKindPlusPair, "333 44", "7", "777 5 99 JJ", "77799"},
      {StraightDouble, "33 44 55", "7", "55 66 77 8", "556677"},
      {StraightDouble, "33 44 55", "7", "66 77 8888 99 TT", "778899"},
      {StraightDouble, "55 66 77", "7", "55 66 77", ""},
      {StraightDouble, "33 44 55", "2", "KK AA 22", ""},
      {StraightThree, "333 444", "6", "666 7777", "666777"},
      {StraightThreePlusSingle, "333 444 9 K", "6", "666 777 5 8 9", "56667778"},
      {StraightThreePlusSingle, "333 444 9 K", "6", "666 777 5", "5666777"},
      {StraightThreePlusPair, "333 444 99 KK", "7", "666 777 55 88", "5566677788"},
      {Straight, "34567", "56", "456789", "56789"},
      {Straight, "34567", "56", "45678", "45678"},
      {Straight, "34567", "89", "56789T", "56789"},
      {Straight, "56789", "56", "56789", ""},
      {Pair, "33", "56", "56789", ""},
  };
  for (const auto& [type, standing, lifted, hand, completed] : cases) {
    const IntCards answer =
        getCardsFromCurrentCards({cards(hand), cards(lifted), cards(standing), type});
    EXPECT_EQ(ranksOf(convertIntToCards(answer)), completed)
        << lifted << " of " << hand << " over " << standing;
  }
}

// The first character is the colour. Lifting 48 brings in 18, the lowest of the others, and
// lifting 18 brings in 38 before 48. The lifted card stands first in the answer.
TEST(AutoChooseCard, TheLiftedCardIsKeptAndJoinedByTheLowestColour) {
  const auto pairFrom = [](CardCode lifted) {
    return convertIntToCards(
        getCardsFromCurrentCards({{"48", "38", "18"}, {lifted}, cards("55"), CardType::Pair}));
  };
  EXPECT_EQ(pairFrom("48"), (Cards{"48", "18"}));
  EXPECT_EQ(pairFrom("18"), (Cards{"18", "38"}));
}

}  // namespace vorla::test
