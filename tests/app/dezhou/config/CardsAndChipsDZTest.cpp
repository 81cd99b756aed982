/*
 * Checks the two mappings from game values to picture paths: a card code to its rank and suit
 * pictures, and an amount of chips to a pile. Both are pure lookups, tested by tables of rows.
 */
#include <gmock/gmock.h>

#include "app/dezhou/common/ChipsDZ.h"
#include "app/dezhou/config/ConfigDZ.h"

namespace vorla::dz {
namespace {

// The first digit is the suit and the second the rank in hexadecimal, so "3d" is suit 3 and rank
// 13, the king. Suits 1 and 3 take the red rank pictures. Jack, queen and king have a big picture
// of their own.
TEST(CardsDZ, PicturesFollowRankColourAndSuit) {
  const struct {
    CardCode card;
    const char* rank;
    const char* small;
    const char* big;
  } rows[] = {
      {"11", "dz_a_r", "dz_d_2", "dz_d_1"},     {"31", "dz_a_r", "dz_h_2", "dz_h_1"},
      {"2a", "dz_10_b", "dz_p_2", "dz_p_1"},    {"4a", "dz_10_b", "dz_s_2", "dz_s_1"},
      {"3d", "dz_k_r", "dz_h_2", "dz_k_h_pic"}, {"4b", "dz_j_b", "dz_s_2", "dz_j_s_pic"},
      {"1c", "dz_q_r", "dz_d_2", "dz_q_d_pic"}, {"29", "dz_9_b", "dz_p_2", "dz_p_1"},
  };
  for (const auto& row : rows) {
    const auto in = [](const char* name) { return std::string("dezhou/cards/") + name + ".png"; };
    EXPECT_EQ(CardMapping(row.card), in(row.rank)) << row.card.text();
    const auto suit = GetCardMappingColorName(row.card);
    EXPECT_EQ(suit.small, in(row.small)) << row.card.text();
    EXPECT_EQ(suit.big, in(row.big)) << row.card.text();
  }
  const auto none = GetCardMappingColorName(std::nullopt);
  EXPECT_EQ(none.small, "dezhou/cards/dz_s_2.png");
  EXPECT_EQ(none.big, "dezhou/cards/dz_s_1.png");
}

TEST(ChipsDZ, PilesTakeTheLargestChipsAndAtMostSix) {
  const auto chip = [](int n) { return "dezhou/chips/dz_chip_" + std::to_string(n) + ".png"; };
  using Pile = std::vector<std::string>;
  // Largest first: 26050 is chip 9 for 20000, chip 8 for 5000, chip 7 for 1000 and chip 5 for the
  // remaining 50.
  const std::pair<Chips, Pile> rows[] = {
      {0, {}},
      {-5, {}},
      {5, {chip(5)}},
      {999, {chip(5)}},
      {1000, {chip(7)}},
      {1500, {chip(7), chip(5)}},
      {26050, {chip(9), chip(8), chip(7), chip(5)}},
      {123456789, {chip(14), chip(14), chip(13), chip(13), chip(12), chip(11)}},
      {INT64_MAX, Pile(6, chip(14))},
  };
  for (const auto& [amount, pile] : rows) {
    EXPECT_EQ(GetChipsMappingImgPath(amount), pile) << amount;
  }
  EXPECT_EQ(ChipsMapping(20000), chip(9));
  // A single lookup needs an exact chip value; others give no path.
  EXPECT_EQ(ChipsMapping(7), "");
}

}  // namespace
}  // namespace vorla::dz
