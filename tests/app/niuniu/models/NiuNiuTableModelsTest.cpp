/*
 * Checks the parts of the table's model one by one, then the model that joins them. An entry or
 * reconnect reaches the model once and is split among the player, desk, seats, queue and round,
 * while later pushes are applied to the part concerned. Some state is good for one use: the
 * entry's betting time, the idle limit, the repeatable bets and the protection of bets under way
 * are all spent when read or when bets open. The order of calls therefore matters within a test.
 */
#include <gmock/gmock.h>

#include "app/niuniu/models/NiuNiuBankerQueue.h"
#include "app/niuniu/models/NiuNiuDesk.h"
#include "app/niuniu/models/NiuNiuRound.h"
#include "app/niuniu/models/NiuNiuSeats.h"
#include "app/niuniu/models/NiuNiuTableModel.h"

namespace vorla::nn {
namespace {

using enum NiuNiuTableState;

// The three times stay fixed so that tests can vary the idle limit alone.
NiuNiuConfigs Configs(int kict_limit) {
  return {.count_card_cd = 12, .send_card_cd = 19, .start_new = 9, .kict_limit = kict_limit};
}

WireId Id(const Json& value) {
  return WireId(value);
}

// Fills in both the open and the masked name and picture, with different values, so that a test
// can tell which of them a seat shows.
NiuNiuSeat Seated(const Json& id, std::int64_t gold, bool masking = false) {
  return {.player_id = Id(id),
          .nickname = "name",
          .nickname2 = "masked",
          .masking = masking,
          .player_picture = "7",
          .player_picture2 = "2",
          .gold = gold};
}

// A player who enters during betting, banks, and has 2,000 on area 2. Every part of the model gets
// something to take from it.
NiuNiuEnterInfo Entry() {
  return {.bet = 90'000,
          .nickname = "me",
          .player_id = Id(42),
          .limit_gold = 30'000,
          .wager_cd = 10,
          .bankerIsMe = true,
          .configs = NiuNiuConfigs{.count_card_cd = 12,
                                   .send_card_cd = 19,
                                   .start_new = 9,
                                   .kict_limit = 2,
                                   .config_candidate_options = std::vector<std::int64_t>{1, 2},
                                   .config_sitdown_min_limit = 80'000},
          .banker = NiuNiuBanker{.id = Id(42), .bet = 5'000'000, .round = 3},
          .investments = AreaMap{std::nullopt, 2'000, std::nullopt, std::nullopt},
          .is_in_candidates = true};
}

TEST(NiuniuRoundModel, TheClocksCountFromWhereTheTableAppliesTheServersTimes) {
  // Betting shows 4 seconds less than sent, 19 becoming 15, and the pause before the next round 1
  // less, 9 becoming 8. The total still uses the full 19, which makes 39.
  const RoundTiming timing = RoundTiming::From(Configs(0));
  EXPECT_EQ(timing.count_card_cd, 12);
  EXPECT_EQ(timing.send_card_cd, 15);
  EXPECT_EQ(timing.account_new_cd, 8);
  EXPECT_EQ(timing.totalTime, 12 + 19 + 8);
  EXPECT_EQ(RoundTiming::From({}).send_card_cd, -4) << "no betting clock shows";

  NiuNiuRound round;
  round.TakeConfigs(Configs(0), true);
  // Of the 39 seconds of a round, 19 have passed, so 20 are left.
  EXPECT_EQ(round.LeftOfRound(19), 20);
  // The time sent on entry loses 2 seconds and stops at zero, so 1 gives 0 and not -1. Reading it
  // uses it up, which keeps it from shortening a later round.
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
  // The round starts in state 1, so the first change is heard as leaving 1. Setting Wager again is
  // not swallowed: listeners get a full leave and enter, so they must bear being run twice for one
  // state.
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
  // A limit of 3 sends the player back after two idle rounds in a row, and the count then starts
  // over, hence rounds 2 and 4. A round played in between clears the count. A limit of 1 acts
  // after each idle round, and 0 turns the rule off.
  for (const Case& test : {Case{3, {true, true, true, true}, {2, 4}},
                           Case{3, {true, false, true, true}, {4}}, Case{1, {false, false}, {}},
                           Case{1, {true, true}, {1, 2}}, Case{0, {true, true, true}, {}}}) {
    NiuNiuRound round;
    round.TakeConfigs(Configs(test.limit), true);
    // Passing false leaves the idle limit as it was. Had the 99 been taken, none of these short
    // runs would reach it.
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
  // The flag protects the bets for one opening. The first OpenBets keeps them and drops the flag;
  // the second clears them from the desk and makes them available to repeat.
  desk.cannotClearBet = true;
  desk.OpenBets();
  EXPECT_EQ(desk.myInvestment, (AreaAmounts{5'000, 0, 3'000, 0}));
  EXPECT_FALSE(desk.cannotClearBet);
  desk.OpenBets();
  EXPECT_FALSE(desk.HasOwnBets());
  EXPECT_TRUE(desk.MayRepeat());
  // Taking the bets spends them, so MayRepeat turns false even though area 3 got 1,000 of its
  // 3,000.
  const auto bets = desk.TakeContinueBets(6'000);
  ASSERT_EQ(bets.size(), 2U);
  EXPECT_EQ(bets[1].area, 3);
  EXPECT_EQ(bets[1].amount, 1'000);
  EXPECT_FALSE(desk.MayRepeat());

  desk.goldAtStart = 12'000;
  // Without a banker the own gold decides: a fifth of 12,000 is 2,400, cut to one step of 1,000. A
  // banker with 100,000 allows 20,000 on the desk, and 19,500 of that is taken.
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

  // From ten rounds on the question names ten, even after twelve. Fewer rounds get the shorter
  // text, and none at all gets no question. The count is zero afterwards in every case, so asking
  // again would yield nothing.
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
  // The floor itself is enough to sit down: 50,000 passes and 49,999 does not. Settings without a
  // floor bring back the default of 200,000 and do not keep the 50,000 set before.
  seats.TakeSitDownFloor(NiuNiuConfigs{.config_sitdown_min_limit = 50'000});
  EXPECT_TRUE(seats.MaySitDown(50'000));
  EXPECT_FALSE(seats.MaySitDown(49'999));
  seats.TakeSitDownFloor(NiuNiuConfigs{});
  EXPECT_FALSE(seats.MaySitDown(199'999));
  EXPECT_TRUE(seats.MaySitDown(200'000));
  seats.TakeSitDownFloor(std::nullopt);
  EXPECT_EQ(seats.config_sitdown_min_limit, NiuNiuSeats::SIT_DOWN_FLOOR);
}

TEST(NiuniuTableModel, EachPartTakesItsOwnOfTheEntry) {
  NiuNiuTableModel model;
  int standings = 0;
  // Counts the signals, since an entry changes both banking and waiting yet should be announced
  // once.
  const auto heard = model.queue.standingChanged.connect([&] { ++standings; });
  model.enter(Entry());
  EXPECT_EQ(model.me.myCoin, 90'000);
  EXPECT_EQ(model.me.nickName, "me");
  // The entry gave the number 42, and the text "42" must still match it.
  EXPECT_TRUE(model.me.IsMe(Id("42")));
  EXPECT_EQ(model.desk.goldAtStart, 90'000);
  EXPECT_EQ(model.desk.limitGold, 30'000);
  EXPECT_EQ(model.desk.myInvestment, (AreaAmounts{0, 2'000, 0, 0}));
  EXPECT_TRUE(model.desk.cannotClearBet) << "the bets of the round under way stay as it opens";
  EXPECT_EQ(model.seats.config_sitdown_min_limit, 80'000);
  // The 10 seconds of the entry, less the 2 that are taken off.
  EXPECT_EQ(model.round.entryBettingTime(), 8);
  EXPECT_EQ(model.round.timing().send_card_cd, 15);
  EXPECT_TRUE(model.queue.bankerIsMe && model.queue.isInCandidateList);
  EXPECT_EQ(model.queue.bankerRound, 3);
  EXPECT_EQ(model.queue.config_candidate_options, (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(standings, 1);

  // Cards on the table mean that betting is over. Without bets of its own in the entry, the desk
  // also has nothing to protect at the next opening.
  NiuNiuEnterInfo midRound = Entry();
  midRound.handful_cards = Hands{};
  midRound.investments.reset();
  NiuNiuTableModel late;
  late.enter(midRound);
  EXPECT_EQ(late.round.entryBettingTime(), std::nullopt)
      << "the betting time of a round that dealt belongs to no round to come";
  EXPECT_TRUE(late.handful_cards);
  EXPECT_FALSE(late.desk.cannotClearBet);

  // A reconnect keeps the banker it does not name, and gives the bets anew.
  NiuNiuEnterInfo back{.bet = 70'000, .bankerIsMe = false, .investments = AreaMap{500}};
  // The reconnect leaves the candidate flag out, and the player then counts as not waiting,
  // whereas the banker left out is kept.
  model.reconnect(back);
  EXPECT_EQ(model.me.myCoin, 70'000);
  EXPECT_EQ(model.desk.goldAtStart, 90'000) << "the caps of the round under way stay";
  EXPECT_EQ(model.queue.bankerGold(), 5'000'000);
  EXPECT_FALSE(model.queue.bankerIsMe || model.queue.isInCandidateList);
  EXPECT_EQ(model.desk.myInvestment, (AreaAmounts{500, 0, 0, 0}));
}

TEST(NiuniuTableModel, ARoundIsSatOutOnlyWithoutOwnBetsBankingOrWaitingToBank) {
  struct Case {
    bool ownBet, banks, waits, sentBack;
  };
  for (const Case& test : {Case{false, false, false, true}, Case{true, false, false, false},
                           Case{false, true, false, false}, Case{false, false, true, false}}) {
    NiuNiuTableModel model;
    // With a limit of 2, a single idle round is enough to send the player back, so one settlement
    // shows whether the round was counted.
    model.round.TakeConfigs(Configs(2), true);
    if (test.ownBet) model.desk.TakeInvestment(3, 1'000);
    model.queue.bankerIsMe = test.banks;
    model.queue.isInCandidateList = test.waits;
    model.CountSettledRound();
    EXPECT_EQ(model.round.TakeIdleLimit(), test.sentBack)
        << test.ownBet << test.banks << test.waits;
  }
}

TEST(NiuniuTableModel, TheCapsFollowTheGoldHeldAsBettingBegan) {
  NiuNiuTableModel model;
  model.me.setMyBet(50'000);
  // Copies the gold to the desk. The 10,000,000 set afterwards would allow a far larger step if
  // the caps read the player's gold directly.
  model.BeginBetting();
  model.me.setMyBet(10'000'000);
  EXPECT_EQ(model.desk.goldAtStart, 50'000);
  EXPECT_EQ(model.getCanBetNum(), 1'000) << "one step of the gold held then";
  // A fifth of the banker's 10,000 is 2,000, and 1,500 of it is already bet.
  model.queue.TakeBanker({.id = Id(5), .bet = 10'000});
  model.desk.desktopBet = {1'500, 0, 0, 0};
  EXPECT_EQ(model.getCanBetNum(), 500) << "what is left of the banker's fifth";
}

TEST(NiuniuBankerModel, TheRoundsFollowTheRoundsBankersAndSettlements) {
  NiuNiuBankerQueue queue;
  std::vector<std::int64_t> golds;
  const auto heard = queue.goldChanged.connect([&](std::int64_t gold) { golds.push_back(gold); });
  // The new gold is announced to listeners although there is no banker record to keep it in, so
  // bankerGold stays empty while 700 is heard.
  queue.apply(NewGamePush{.banker_bet = 700, .banker_round = 2});
  EXPECT_EQ(queue.bankerRound, 2);
  EXPECT_FALSE(queue.showsRound()) << "no banker record, no badge";
  EXPECT_EQ(queue.bankerGold(), std::nullopt);

  // A new banker starts at round 1. The 9,000 is stored without a goldChanged, which is why it is
  // missing from the golds heard.
  queue.apply(ChangeBankerPush{.banker = NiuNiuBanker{.id = Id(5), .bet = 9'000}});
  EXPECT_EQ(queue.bankerRound, 1);
  queue.apply(NiuNiuAccount{.banker_round = 4, .is_in_candidates = true});
  EXPECT_EQ(queue.bankerRound, 4);
  EXPECT_TRUE(queue.isInCandidateList);
  // The two fields treat absence differently: missing rounds keep the count, but a missing
  // candidate flag takes the player off the list.
  queue.apply(NiuNiuAccount{});
  EXPECT_EQ(queue.bankerRound, 4) << "a settlement without rounds keeps them";
  EXPECT_FALSE(queue.isInCandidateList);
  // Unlike a settlement, a new game without rounds sets the count to zero.
  queue.apply(NewGamePush{.banker_bet = 8'000});
  EXPECT_EQ(queue.bankerRound, 0);
  EXPECT_EQ(queue.bankerGold(), 8'000);
  queue.apply(ChangeBankerPush{});
  EXPECT_EQ(queue.bankerId(), Id(5)) << "a change without a banker keeps the last";
  EXPECT_EQ(golds, (std::vector<std::int64_t>{700, 8'000}));

  queue.apply(BankerApplyReply{.beTheCandidate = true});
  EXPECT_TRUE(queue.isInCandidateList);
  queue.LeaveQueue();
  EXPECT_FALSE(queue.isInCandidateList);
  queue.apply(ChangeBankerPush{.banker = NiuNiuBanker{.id = Id(42), .bankerIsMe = true}});
  // Being forced off ends banking with the same question as leaving after ten rounds.
  queue.bankerRound = 10;
  EXPECT_EQ(queue.ForceOff(), "您已连续坐庄10次\r\n是否继续报名？");
  EXPECT_FALSE(queue.bankerIsMe);
}

TEST(NiuniuSeatsModel, SeatsShowWhoSitsThereAndTheRichestFirst) {
  NiuNiuMe me;
  me.enter({.player_id = Id(42)});
  NiuNiuSeats seats;
  int heard = 0;
  const auto seated = seats.onSeated([&] { ++heard; });
  seats.setTopPlayer(me);
  EXPECT_EQ(heard, 0) << "no records yet";

  // Records count from 0 and seats from 1, so records[2] is seat 3. Two players are masked, one of
  // them the player, to show that masking works against others alone.
  SeatMap records{};
  records[0] = Seated(7, 500, true);
  records[2] = Seated("42", 900, true);
  records[4] = Seated(8, 1'200);
  records[5] = Seated(9, 0);
  seats.TakeSeats(records);
  seats.setTopPlayer(me);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(seats[1].nickname, "masked");
  EXPECT_EQ(seats[1].picture, "") << "a masked player shows others no picture";
  EXPECT_EQ(seats[1].picture2, "2");
  EXPECT_EQ(seats[3].nickname, "name") << "but the player sees the own";
  EXPECT_EQ(seats[3].picture, "7");
  EXPECT_TRUE(seats.SeatsMe(me));
  // Ordered by gold: 1,200 on seat 5, 900 on seat 3, 500 on seat 1. Seat 6 is taken but holds
  // nothing, so it is left out.
  EXPECT_EQ(seats.Richest(), (std::vector<int>{5, 3, 1})) << "no flag without gold";
  // The second argument is the banker's id. Seat 1 holds player 7, who is neither the banker nor
  // the player.
  EXPECT_TRUE(seats.SeatsOther(1, Id(8), me));
  EXPECT_FALSE(seats.SeatsOther(3, std::nullopt, me)) << "the player";
  EXPECT_FALSE(seats.SeatsOther(5, Id(8), me)) << "the banker";
  EXPECT_FALSE(seats.SeatsOther(2, std::nullopt, me)) << "empty";
  // Numbers outside the seats answer false and need no check by the caller.
  EXPECT_FALSE(seats.IsSeated(0) || seats.IsSeated(9));

  // Taking the records again must clear a seat that has become empty, gold included, or the player
  // would still seem to sit there.
  records[2].reset();
  seats.TakeSeats(records);
  seats.setTopPlayer(me);
  EXPECT_FALSE(seats[3].beSeated);
  EXPECT_EQ(seats[3].gold, 0);
  EXPECT_FALSE(seats.SeatsMe(me));
}

TEST(NiuniuPlayerModel, IdsCompareAsNumbersWhenBothAreAndAnEmptyIdIsNobody) {
  NiuNiuMe nobody;
  // Both ids are empty here and would be equal as text, yet nobody must not be taken for the
  // player.
  EXPECT_FALSE(nobody.IsMe(Id("")));
  EXPECT_FALSE(nobody.IsMe(WireId()));
  NiuNiuMe me;
  std::vector<std::int64_t> golds;
  const auto heard = me.goldChanged.connect([&](std::int64_t gold) { golds.push_back(gold); });
  me.enter({.bet = 10, .player_id = Id("42")});
  EXPECT_TRUE(me.IsMe(Id(42)));
  EXPECT_FALSE(me.IsMe(Id(43)));
  // Ids that are not numbers are compared as text.
  me.enter({.player_id = Id("abc")});
  EXPECT_TRUE(me.IsMe(Id("abc")));
  EXPECT_FALSE(me.IsMe(Id("abd")));
  EXPECT_EQ(me.myCoin, 10) << "an entry without gold keeps it";
  me.setMyBet(25);
  // The entry's 10 was set without a signal; setMyBet is what announces the change.
  EXPECT_EQ(golds, (std::vector<std::int64_t>{25}));
}

}  // namespace
}  // namespace vorla::nn
