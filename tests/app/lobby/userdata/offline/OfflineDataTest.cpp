/*
 * Builds the results of a won and a lost offline game, each with two players on equal points, and
 * checks ranking, reward and room name.
 */
#include <gmock/gmock.h>

#include "app/lobby/userdata/offline/OfflineData.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A row as "name points reward".
std::vector<std::string> rowsOf(const ContestResult& result) {
  std::vector<std::string> rows;
  for (const ContestRankRow& row : result.ranks) {
    rows.push_back(row.nickname + " " + std::to_string(row.score) + " " + row.rewards);
  }
  return rows;
}

TEST(OfflineResult, RanksTheThreePlayersOfTheGameAndNamesWhatWasPaid) {
  const auto game = [](bool won, std::int64_t mine, std::int64_t first, std::int64_t second) {
    return OfflineData::GLOBAL_GAMEEND(
        {.room = 100002,
         .won = won,
         .players = {
             {"小明", mine, true}, {"机器人甲", first, false}, {"机器人乙", second, false}}});
  };

  // At 102 points each, the player of the device, who won, stands before the other, and only that
  // row carries the reward.
  const ContestResult asFarmer = game(true, 102, 96, 102);
  EXPECT_THAT(rowsOf(asFarmer), ElementsAre("小明 102 GOLD,70", "机器人乙 102 ", "机器人甲 96 "));
  EXPECT_EQ(asFarmer.myRank, 1);
  EXPECT_EQ(asFarmer.rewards, "GOLD,70");
  EXPECT_EQ(asFarmer.roomName, "进阶金币赛");

  // At 98 points each, the losing player of the device stands last, and the ranks still run 1, 2,
  // 3 without a shared place.
  const ContestResult lost = game(false, 98, 98, 104);
  EXPECT_THAT(rowsOf(lost), ElementsAre("机器人乙 104 ", "机器人甲 98 ", "小明 98 "));
  EXPECT_EQ(lost.myRank, 3);
  EXPECT_EQ(lost.rewards, "");
  EXPECT_THAT(lost.ranks,
              ElementsAre(Field(&ContestRankRow::rank, 1), Field(&ContestRankRow::rank, 2),
                          Field(&ContestRankRow::rank, 3)));
}

}  // namespace
}  // namespace vorla::test
