/*
 * Checks the two-character card codes: which texts parse, how they convert to the two card records
 * and back, and how a hand is sorted. The whole deck is sent through both conversions, so a card
 * that one of them changed would show.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/doudizhu/utils/CardCode.h"
#include "app/doudizhu/utils/IntCard.h"
#include "app/doudizhu/utils/WQCard.h"

namespace vorla::test {
using namespace ddz;
using testing::ElementsAre;

TEST(CardCode, OnlyTheDecksCodesParse) {
  std::set<CardCode> parsed;
  // Tries all 65,536 pairs of bytes. Upper and lower case give the same code, as 3A reads back as
  // 3a, so the set still has the size of the deck.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string text{static_cast<char>(first), static_cast<char>(second)};
      if (const auto code = CardCode::parse(text)) parsed.insert(*code);
    }
  }
  const Cards deck = CardCode::deck();
  EXPECT_EQ(parsed.size(), CardCode::DECK_SIZE);
  EXPECT_EQ(parsed, std::set(deck.begin(), deck.end()));
  EXPECT_EQ(CardCode::parse("3A")->text(), "3a");
  EXPECT_FALSE(CardCode::parse(""));
  EXPECT_FALSE(CardCode::parse("3a "));
}

TEST(CardCode, ConvertsToBothRecordsAndBack) {
  const Cards codes{"00", "01", "3a", "12", "41"};
  EXPECT_THAT(CardPredicate::convertTolvekToWQ(codes),
              ElementsAre(WQCard{Suit::black, Rank::joker}, WQCard{Suit::red, Rank::joker},
                          WQCard{Suit::heart, Rank{10}}, WQCard{Suit::diamond, Rank::two},
                          WQCard{Suit::spade, Rank::ace}));
  // In this record the ace counts 14 and the jokers 16 and 17, which puts them above the other
  // ranks.
  EXPECT_THAT(
      AutoChooseCard::convertCardsToInt(codes),
      ElementsAre(IntCard{CardColor::wang, CardValue{16}}, IntCard{CardColor::wang, CardValue{17}},
                  IntCard{CardColor::hongtao, CardValue{10}},
                  IntCard{CardColor::fangkuai, CardValue::er},
                  IntCard{CardColor::heitao, CardValue{14}}));

  const Cards deck = CardCode::deck();
  EXPECT_EQ(CardPredicate::convertWQToTolvek(CardPredicate::convertTolvekToWQ(deck)), deck);
  EXPECT_EQ(AutoChooseCard::convertIntToCards(AutoChooseCard::convertCardsToInt(deck)), deck);
}

// Jokers come first, then the two, the ace and the king. The threes tie on rank, and there the
// higher suit digit leads: 43 before 13.
TEST(CardCode, AHandIsHeldByRankThenSuit) {
  EXPECT_EQ(sortedHighestFirst({"13", "00", "4d", "12", "43", "01", "21"}),
            (Cards{"01", "00", "12", "21", "4d", "43", "13"}));
}

}  // namespace vorla::test
