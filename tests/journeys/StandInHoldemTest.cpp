/*
 * Checks hand ranking and side pots as plain functions, then plays whole Hold'em hands on the
 * table screen against a dealer that keeps its own accounts. The fixture seats the player and
 * notes the chips; from there playUntil moves time on and counts the chips after each step. Inputs
 * become a pad key or a phone button according to the device, so one test body serves both.
 * Results are compared between the dealer's seats, the table's labels and the bets that the server
 * received.
 */
#include <fmt/format.h>

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/common/Formats.h"
#include "engine/render/text/Label.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/dezhou/DezhouPeers.h"
#include "peers/dezhou/HoldemHands.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using namespace dz_table;

constexpr std::uint64_t SEED = 3;

TEST(HoldemHands, EachKindIsNamedAndRankedAboveTheOneBelow) {
  struct Case {
    // The first digit of a card is its suit, 1 to 4, and the second its rank in hexadecimal: 1 is
    // the ace, a the ten and d the king. So 4a is a ten and 41 the ace of the same suit.
    std::vector<std::string> cards;
    const char* name;
  };
  // Strongest first; each of seven cards, where the best five must be found among them.
  const std::vector<Case> cases{
      {{"4a", "4b", "4c", "4d", "41", "22", "33"}, "皇家同花顺"},
      {{"49", "4a", "4b", "4c", "4d", "11", "21"}, "同花顺"},
      {{"11", "21", "31", "41", "2d", "3d", "22"}, "四条"},
      {{"11", "21", "31", "2d", "3d", "42", "13"}, "葫芦"},
      {{"12", "15", "17", "19", "1b", "2a", "3c"}, "同花"},
      {{"16", "22", "33", "44", "15", "2d", "3c"}, "顺子"},
      {{"11", "22", "33", "44", "15", "2d", "39"}, "顺子"},  // the wheel, five high
      {{"17", "27", "37", "4d", "22", "39", "1b"}, "三条"},
      {{"17", "27", "3d", "4d", "22", "39", "1b"}, "两对"},
      {{"17", "27", "3d", "4a", "22", "39", "1b"}, "一对"},
      {{"17", "24", "3d", "4a", "22", "39", "1b"}, "高牌"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const HoldemHand hand = BestHoldemHand(cases[i].cards);
    EXPECT_EQ(hand.name(), cases[i].name) << i;
    EXPECT_EQ(hand.five.size(), 5U);
    if (i > 0) {
      // Comparing neighbours is enough, since a strict order carries down the list. It also puts
      // the six-high straight above the wheel, though both bear one name.
      EXPECT_GT(BestHoldemHand(cases[i - 1].cards), hand) << i;
    }
  }
}

TEST(HoldemHands, KickersDecideAndEqualHandsSplit) {
  const auto best = [](std::vector<std::string> cards) { return BestHoldemHand(cards); };
  EXPECT_GT(best({"17", "27", "3d", "4a", "22"}), best({"17", "27", "3c", "4a", "22"}));
  EXPECT_GT(best({"1d", "2d", "35", "45", "22"}), best({"1d", "2d", "34", "44", "2b"}))
      << "the second pair before the kicker";
  // One six-high straight in two mixes of suits: equality has to leave the suits out, or hands
  // that should share a pot would have a winner.
  EXPECT_EQ(best({"12", "23", "34", "45", "36"}), best({"22", "33", "44", "15", "16"}));
  EXPECT_LT(best({"11", "22", "33", "44", "15"}), best({"12", "23", "34", "45", "36"}))
      << "the wheel is the lowest straight";
}

TEST(HoldemHands, AllInsSplitThePotIntoSidePots) {
  using Pots = std::vector<HoldemPot>;
  struct Case {
    const char* what;
    // Each stake is the seat, the chips put in, whether the seat is still in the hand and whether
    // it is all in.
    std::vector<HoldemStake> stakes;
    Pots pots;
  };
  // A pot takes a layer from each stake that reaches into it, folded ones included. With 50, 120,
  // 300 and a folded 80, the first pot is 4 × 50 = 200, the second 70 + 70 + 30 = 170, and seat 3
  // alone has the last 180. A fold makes no layer of its own: 300 folded over a live 100 gives one
  // pot of 400.
  const std::vector<Case> cases{
      {"no one all in, a fold",
       {{1, 100, true, false}, {2, 100, true, false}, {3, 100, false, false}},
       Pots{{300, {1, 2}}}},
      {"a short all-in",
       {{1, 50, true, true}, {2, 200, true, false}, {3, 200, true, false}},
       Pots{{150, {1, 2, 3}}, {300, {2, 3}}}},
      {"two all-ins and a fold",
       {{1, 50, true, true}, {2, 120, true, true}, {3, 300, true, false}, {4, 80, false, false}},
       Pots{{200, {1, 2, 3}}, {170, {2, 3}}, {180, {3}}}},
      {"a bet that no one called",
       {{1, 100, true, true}, {2, 500, true, false}},
       Pots{{200, {1, 2}}, {400, {2}}}},
      {"a fold above every stake still in",
       {{1, 100, true, true}, {2, 300, false, false}},
       Pots{{400, {1}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitIntoPots(c.stakes), c.pots) << c.what;
  }
}

/// Whole hands against the stand-in dealer, played through the table as a player plays them.
class StandInHoldem : public DeviceTest {
protected:
  StandInHoldem() { addPeer(dealer); }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterTable(*this));
    ASSERT_TRUE(dealer.playerSeat());
    stackAtStart = dealer.playerSeat()->stack;
    // The server's gold still counts the chips on the table, so the stack comes off: gold of
    // 250,000 with 10,000 brought would leave 240,000.
    offTable = server.player().gold() - stackAtStart;
  }

  // The dealer may be waiting before the screen offers anything, so both must agree; an input sent
  // earlier could find no control to act on.
  bool myTurn() const {
    const bool shown = settings.IsTv() ? onTop(dz::BoxesDZ::CountdownTimerDZ)
                                       : static_cast<bool>(showing("Button_m_fold"));
    return dealer.waitsForThePlayer() && shown;
  }

  /// Lets time pass until `done`, checking at every step that the stacks and the pot come to what
  /// the seats brought.
  [[nodiscard]] bool playUntil(const std::function<bool()>& done, Seconds limit = 60) {
    // The condition is tested before any time passes, so one that already holds costs nothing, and
    // once more after the last step. A limit of 2 allows about twenty steps.
    for (Seconds waited = 0; waited < limit; waited += 0.1) {
      if (done()) return true;
      advance(0.1);
      if (!chipsAddUp()) return false;
    }
    return done();
  }

  bool chipsAddUp() const {
    if (dealer.chipsOnTheTable() != dealer.chipsBrought()) {
      // ADD_FAILURE rather than an ASSERT, which cannot return the false that tells playUntil to
      // stop.
      ADD_FAILURE() << "the table holds " << dealer.chipsOnTheTable() << " of "
                    << dealer.chipsBrought();
      return false;
    }
    return true;
  }

  /// At the player's turn the table shows the dealer's stacks and pot.
  bool tableShowsTheChips() const {
    const auto& table = Table().Core();
    for (const auto& seat : dealer.seats()) {
      const auto view = table.seats.ViewOf(dz::ServerSeat::From(seat.sit));
      if (view && view->_chipText->text() != GetConversionAmount(seat.stack)) {
        ADD_FAILURE() << "seat " << seat.sit << " shows " << view->_chipText->text() << " for "
                      << seat.stack;
        return false;
      }
    }
    if (showing("Text_end_pool") &&
        textOf("Text_end_pool") != fmt::format("底池 {}", dealer.pot())) {
      ADD_FAILURE() << textOf("Text_end_pool") << " for a pot of " << dealer.pot();
      return false;
    }
    return true;
  }

  /// Up on the pad, the call-or-check button on a phone.
  void callOrCheck() { settings.IsTv() ? press(Up) : tap("Button_m_call"); }
  void fold() { settings.IsTv() ? press(Down) : tap("Button_m_fold"); }

  /// The menu's first item: stand up, after the question that a hand in play asks, or sit down.
  void standUpOrSitDown() {
    settings.IsTv() ? press(Menu) : tap("Button_menu");
    choose("Button_zhanqi");
    if (onTop(dz::BoxDZ::GeneralTipsDZ)) settings.IsTv() ? press(Ok) : tap("Button_confirm");
  }

  /// Calls or checks at every turn until the hand ends.
  void callToTheEnd() {
    const int hand = dealer.handsFinished();
    while (dealer.handsFinished() == hand) {
      // The hand can end without another turn for the player; waiting for a turn alone would then
      // run on into the next hand.
      ASSERT_TRUE(playUntil([&] { return myTurn() || dealer.handsFinished() > hand; }));
      if (!myTurn()) continue;
      EXPECT_TRUE(tableShowsTheChips());
      callOrCheck();
    }
  }

  /// What the player holds off the table stays as it was: the purse moves with the stack.
  void expectOnePurse() const {
    // Needs a seated player, since the stack is read next; once the player has stood up, the gold
    // itself has to be compared.
    ASSERT_TRUE(dealer.playerSeat());
    EXPECT_EQ(server.player().gold() - dealer.playerSeat()->stack, offTable);
  }

  // The amounts as the server received them: -1 is a fold, 0 or more a check, call or raise. A
  // message without a number counts as 0.
  std::vector<std::int64_t> betsSent() const {
    std::vector<std::int64_t> nums;
    for (const Json& bet : gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET))
      nums.push_back(bet["num"].integerOr(0));
    return nums;
  }

  DezhouDealer dealer{gamePeers<DezhouPeers>().dezhou, SEED};
  std::int64_t stackAtStart = 0;
  std::int64_t offTable = 0;
};

VORLA_ON_BOTH_DEVICES(StandInHoldem);

TEST_P(StandInHoldem, TheRoomsBlindsAreThoseOfTheTable) {
  ASSERT_TRUE(playUntil([&] { return dealer.handRunning(); }));
  EXPECT_TRUE(shows("盲注 50/100"));
  EXPECT_EQ(dealer.bigBlind(), 100);
  EXPECT_EQ(stackAtStart, 10'000) << "the table's greatest buy-in, from the purse";
  EXPECT_EQ(dealer.pot(), 150);
}

TEST_P(StandInHoldem, AFoldEndsThePlayersHand) {
  ASSERT_TRUE(playUntil([&] { return myTurn(); }));
  EXPECT_TRUE(tableShowsTheChips());
  fold();
  auto& core = Table().Core();
  ASSERT_TRUE(playUntil([&] { return core.seats._myPlayerView->GetIsTranslucent(); }, 1));
  EXPECT_TRUE(dealer.playerSeat()->folded);
  EXPECT_FALSE(myTurn());
  ASSERT_TRUE(playUntil([&] { return dealer.handsFinished() == 1; }));
  EXPECT_EQ(betsSent(), std::vector<std::int64_t>{-1});
  EXPECT_EQ(dealer.playerSeat()->stack, stackAtStart)
      << "the dealer posts no blind and wins nothing";
  expectOnePurse();
  picture("standin_holdem_fold");
}

TEST_P(StandInHoldem, CallingEveryTurnPlaysToTheShowdown) {
  ASSERT_NO_FATAL_FAILURE(callToTheEnd());
  const auto* player = dealer.playerSeat();
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->folded);
  // Without this, the loop below would pass on an empty list.
  EXPECT_FALSE(betsSent().empty());
  for (const std::int64_t num : betsSent())
    EXPECT_GE(num, 0) << "only calls and checks";
  ASSERT_EQ(dealer.board().size(), 5U);
  std::vector<std::string> cards = dealer.board();
  cards.insert(cards.end(), player->cards.begin(), player->cards.end());
  const std::string name = BestHoldemHand(cards).name();
  ASSERT_TRUE(waitUntil([&] { return shows(name); }, 8)) << "the showdown names " << name;
  EXPECT_EQ(Table().Core().cards._tableCards.size(), 5U);
  picture("standin_holdem_showdown");
  // The dealer has already finished the hand; this gives the screen time to bring the stack label
  // to the same sum.
  advance(8);
  EXPECT_EQ(Table().MyPlayerView()->_chipText->text(), GetConversionAmount(player->stack));
  expectOnePurse();
}

// The television raises by the pad's step, the phone by a quick bet; either way the dealer puts in
// what was sent.
TEST_P(StandInHoldem, ARaiseIsPlayedAsSent) {
  ASSERT_TRUE(playUntil([&] { return myTurn(); }));
  EXPECT_TRUE(tableShowsTheChips());
  std::int64_t raise = 0;
  if (settings.IsTv()) {
    press(Right);
    EXPECT_EQ(textOf("Text_type"), "加注");
    press(Ok);
    raise = 200;
  } else {
    // The labels are multiples of the big blind: the second button, marked 3, sends 3 × 100 = 300.
    EXPECT_EQ(textOf("Button_m_rapid_bet_1/AtlasLabel_num"), "2");
    EXPECT_EQ(textOf("Button_m_rapid_bet_2/AtlasLabel_num"), "3");
    EXPECT_EQ(textOf("Button_m_rapid_bet_3/AtlasLabel_num"), "4");
    picture("standin_holdem_quick_bets");
    tap("Button_m_rapid_bet_2");
    raise = 300;
  }
  EXPECT_EQ(betsSent(), std::vector<std::int64_t>{raise});
  EXPECT_EQ(dealer.playerSeat()->inHand, raise);
  advance(0.5);
  EXPECT_TRUE(tableShowsTheChips());
  ASSERT_NO_FATAL_FAILURE(callToTheEnd());
  expectOnePurse();
}

// A player who stood up during a hand stays in its accounts until it is paid; sitting down again in
// the same hand and standing up once more leaves no seat of the player's at the table.
TEST_P(StandInHoldem, APlayerWhoLeftDuringAHandSitsDownAndLeavesAgain) {
  ASSERT_TRUE(playUntil([&] { return dealer.handRunning(); }));
  // Kept to prove that leaving, returning and leaving again fit into one hand; otherwise the first
  // seat could already have been cleared away.
  const int hand = dealer.handsFinished();
  standUpOrSitDown();
  ASSERT_TRUE(playUntil([&] { return dealer.playerSeat() == nullptr; }, 2));
  standUpOrSitDown();
  ASSERT_TRUE(playUntil([&] { return dealer.playerSeat() != nullptr; }, 2));
  ASSERT_TRUE(Table().MyPlayerView());

  standUpOrSitDown();
  ASSERT_EQ(dealer.handsFinished(), hand) << "all in the same hand";
  ASSERT_TRUE(playUntil([&] { return dealer.handsFinished() > hand; }));
  EXPECT_FALSE(dealer.playerSeat());
  // playerSeat gives null once the player has stood up, even while the old seat stays in the
  // accounts, so all seats are searched here.
  EXPECT_TRUE(std::ranges::none_of(dealer.seats(), &DezhouDealer::Seat::isPlayer))
      << "the seat that left first is gone with the hand";
  EXPECT_FALSE(Table().MyPlayerView());
  // The sum comes out whole only if none of the player's chips were lost to the pot, in either of
  // the two stays at the table.
  EXPECT_EQ(server.player().gold(), offTable + stackAtStart) << "every chip back in the purse";
  picture("standin_holdem_left_twice");
}

}  // namespace
}  // namespace vorla::test
