#include <gmock/gmock.h>

#include "app/niuniu/models/NiuNiuBankerQueue.h"
#include "app/niuniu/models/NiuNiuDesk.h"
#include "app/niuniu/models/NiuNiuRound.h"
#include "app/niuniu/models/NiuNiuSeats.h"

namespace vorla::nn {
namespace {

using enum NiuNiuTableState;

NiuNiuConfigs Configs(int kict_limit) {
  return {.count_card_cd = 12, .send_card_cd = 19, .start_new = 9, .kict_limit = kict_limit};
}

TEST(NiuniuRoundModel, TheClocksCountFromWhereTheTableAppliesTheServersTimes) {
  const RoundTiming timing = RoundTiming::From(Configs(0));
  EXPECT_EQ(timing.count_card_cd, 12);
  EXPECT_EQ(timing.send_card_cd, 15);
  EXPECT_EQ(timing.account_new_cd, 8);
  EXPECT_EQ(timing.totalTime, 12 + 19 + 8);
  EXPECT_EQ(RoundTiming::From({}).send_card_cd, -4) << "no betting clock shows";

  NiuNiuRound round;
  round.TakeConfigs(Configs(0), true);
  EXPECT_EQ(round.LeftOfRound(19), 20);
  for (const auto& [sent, counted] : {std::pair{10, 8}, {2, 0}, {1, 0}}) {
    round.TakeEntryBettingTime(sent);
    EXPECT_EQ(round.UseEntryBettingTime(), counted);
    EXPECT_EQ(round.UseEntryBettingTime(), std::nullopt) << "used once";
  }
}

TEST(NiuniuRoundModel, ListenersHearTheLeavingBeforeTheEnteringEvenOfTheSameState) {
  NiuNiuRound round;
  std::vector<std::string> heard;
  const auto left = round.onLeave([&](NiuNiuTableState state) {
    heard.push_back(fmt::format("leave {}", static_cast<int>(state)));
  });
  const auto entered = round.onEnter([&](NiuNiuTableState state) {
    heard.push_back(fmt::format("enter {}", static_cast<int>(state)));
  });
  round.setState(Wager);
  round.setState(Wager);
  round.setState(MidRound);
  EXPECT_THAT(heard, testing::ElementsAre("leave 1", "enter 3", "leave 3", "enter 3", "leave 3",
                                          "enter 6"));
  EXPECT_TRUE(round.ignoresRoundPushes());
}

TEST(NiuniuRoundModel, OnlyRoundsSatOutInARowUpToTheLimitSendThePlayerBack) {
  // (limit, whether each settled round was sat out, the rounds after which the player is sent back)
  struct Case {
    int limit;
    std::vector<bool> idle;
    std::vector<int> sentBackAfter;
  };
  for (const Case& test : {Case{3, {true, true, true, true}, {2, 4}},
                           Case{3, {true, false, true, true}, {4}}, Case{1, {false, false}, {}},
                           Case{1, {true, true}, {1, 2}}, Case{0, {true, true, true}, {}}}) {
    NiuNiuRound round;
    round.TakeConfigs(Configs(test.limit), true);
    round.TakeConfigs(Configs(99), false);
    std::vector<int> sentBack;
    for (std::size_t settled = 0; settled < test.idle.size(); ++settled) {
      round.CountSettledRound(test.idle[settled]);
      if (round.TakeIdleLimit()) sentBack.push_back(static_cast<int>(settled) + 1);
    }
    EXPECT_EQ(sentBack, test.sentBackAfter) << "limit " << test.limit;
  }
}

TEST(NiuniuDeskModel, OwnBetsCarryOverAsBetsOpenUnlessTheyAreOfTheRoundUnderWay) {
  NiuNiuDesk desk{.myInvestment = {5'000, 0, 3'000, 0}};
  EXPECT_TRUE(desk.HasOwnBets());
  desk.cannotClearBet = true;
  desk.OpenBets();
  EXPECT_EQ(desk.myInvestment, (AreaAmounts{5'000, 0, 3'000, 0}));
  EXPECT_FALSE(desk.cannotClearBet);
  desk.OpenBets();
  EXPECT_FALSE(desk.HasOwnBets());
  EXPECT_TRUE(desk.MayRepeat());
  const auto bets = desk.TakeContinueBets(6'000);
  ASSERT_EQ(bets.size(), 2U);
  EXPECT_EQ(bets[1].area, 3);
  EXPECT_EQ(bets[1].amount, 1'000);
  EXPECT_FALSE(desk.MayRepeat());

  desk.goldAtStart = 12'000;
  desk.desktopBet = {19'500, 0, 0, 0};
  EXPECT_EQ(desk.getCanBetNum(std::nullopt), 1'000);
  EXPECT_EQ(desk.getCanBetNum(100'000), 500);
}

TEST(NiuniuBankerModel, APersonBanksFromTheFirstRoundAndIsAskedBackAfterTheLast) {
  NiuNiuBankerQueue queue;
  queue.ChangeBanker({.bet = 1'000'000, .is_robot = true});
  EXPECT_FALSE(queue.showsRound()) << "the computer's rounds are not counted";
  queue.ChangeBanker({.bet = 2'000'000, .bankerIsMe = true});
  EXPECT_TRUE(queue.showsRound());
  EXPECT_TRUE(queue.bankerIsMe);
  EXPECT_EQ(queue.bankerGold(), 2'000'000);

  for (const auto& [rounds, asked] :
       {std::pair<int, std::optional<std::string>>{12, "您已连续坐庄10次\r\n是否继续报名？"},
        {10, "您已连续坐庄10次\r\n是否继续报名？"},
        {3, "您已下庄\r\n是否继续报名？"},
        {0, std::nullopt}}) {
    queue.bankerRound = rounds;
    EXPECT_EQ(queue.TakeEndOfBanking(), asked) << rounds << " rounds";
    EXPECT_EQ(queue.bankerRound, 0);
  }
  queue.isInCandidateList = true;
  queue.LeaveBanking();
  EXPECT_FALSE(queue.bankerIsMe || queue.isInCandidateList);
  EXPECT_EQ(NiuNiuBankerQueue{}.bankerGold(), std::nullopt);
}

TEST(NiuniuSeatsModel, ASeatWantsTheFloorUnlessTheSettingsNameAnother) {
  NiuNiuSeats seats;
  seats.TakeSitDownFloor(NiuNiuConfigs{.config_sitdown_min_limit = 50'000});
  EXPECT_TRUE(seats.MaySitDown(50'000));
  EXPECT_FALSE(seats.MaySitDown(49'999));
  seats.TakeSitDownFloor(NiuNiuConfigs{});
  EXPECT_FALSE(seats.MaySitDown(199'999));
  EXPECT_TRUE(seats.MaySitDown(200'000));
  seats.TakeSitDownFloor(std::nullopt);
  EXPECT_EQ(seats.config_sitdown_min_limit, NiuNiuSeats::SIT_DOWN_FLOOR);
}

}  // namespace
}  // namespace vorla::nn
