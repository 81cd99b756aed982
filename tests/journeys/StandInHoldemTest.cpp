#include <fmt/format.h>

#include "app/dezhou/lobby/table/TableSteps.h"
#include "app/lobby/common/Formats.h"
#include "engine/render/text/Label.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/dezhou/HoldemHands.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using namespace dz_table;

constexpr std::uint64_t SEED = 3;

/// Whole hands against the stand-in dealer, played through the table as a player plays them.
class StandInHoldem : public DeviceTest {
protected:
  StandInHoldem() { addPeer(dealer); }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterTable(*this));
    ASSERT_TRUE(dealer.playerSeat());
    stackAtStart = dealer.playerSeat()->stack;
    offTable = server.player().gold() - stackAtStart;
  }

  bool myTurn() const {
    const bool shown = settings.IsTv() ? onTop(dz::BoxesDZ::CountdownTimerDZ)
                                       : static_cast<bool>(showing("Button_m_fold"));
    return dealer.waitsForThePlayer() && shown;
  }

  /// Lets time pass until `done`, checking at every step that the stacks and the pot come to what
  /// the seats brought.
  [[nodiscard]] bool playUntil(const std::function<bool()>& done, Seconds limit = 60) {
    for (Seconds waited = 0; waited < limit; waited += 0.1) {
      if (done()) return true;
      advance(0.1);
      if (!chipsAddUp()) return false;
    }
    return done();
  }

  bool chipsAddUp() const {
    if (dealer.chipsOnTheTable() != dealer.chipsBrought()) {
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

  /// Calls or checks at every turn until the hand ends.
  void callToTheEnd() {
    const int hand = dealer.handsFinished();
    while (dealer.handsFinished() == hand) {
      ASSERT_TRUE(playUntil([&] { return myTurn() || dealer.handsFinished() > hand; }));
      if (!myTurn()) continue;
      EXPECT_TRUE(tableShowsTheChips());
      callOrCheck();
    }
  }

  /// What the player holds off the table stays as it was: the purse moves with the stack.
  void expectOnePurse() const {
    ASSERT_TRUE(dealer.playerSeat());
    EXPECT_EQ(server.player().gold() - dealer.playerSeat()->stack, offTable);
  }

  std::vector<std::int64_t> betsSent() const {
    std::vector<std::int64_t> nums;
    for (const Json& bet : dezhou.received(Code::DZ_USER_BET))
      nums.push_back(bet["num"].integerOr(0));
    return nums;
  }

  DezhouDealer dealer{dezhou, SEED};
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

}  // namespace
}  // namespace vorla::test
