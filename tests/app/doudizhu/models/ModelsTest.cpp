/*
 * Checks the rules that the table's models keep without any screen or server. Seats convert
 * between real and visible positions, the table and player models accept or refuse changes of
 * state, and the notice queues decide what comes out first. forceState() puts a model straight
 * into the state that a check starts from.
 */
#include <gmock/gmock.h>

#include "app/doudizhu/models/NoticeQueues.h"
#include "app/doudizhu/models/PlayerModel.h"
#include "app/doudizhu/models/TableModel.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;

TEST(Seats, AreDrawnFromThePlayersPointOfView) {
  using enum SeatId;
  // Going round the table, the left neighbour is one seat further and the right one two, modulo 3:
  // for seat One that gives Two on the left and Zero on the right.
  for (const auto& [mine, right, left] :
       {std::tuple(Zero, Two, One), {One, Zero, Two}, {Two, One, Zero}}) {
    EXPECT_EQ(visiblePos2RealPos(VisiblePos::Right, mine), right);
    EXPECT_EQ(visiblePos2RealPos(VisiblePos::Left, mine), left);
    for (const SeatId seat : ALL_SEATS) {
      EXPECT_EQ(visiblePos2RealPos(realPos2VisiblePos(seat, mine), mine), seat);
    }
  }
}

TEST(TableModel, AnnouncesOnlyTheTransitionsThatItAccepts) {
  using enum TableState;
  TableModel table;
  std::vector<TableState> entered;
  const auto changes =
      table.CHANGE_STATE_EVENT.connect([&](TableState, TableState to) { entered.push_back(to); });

  // Before the queue is joined both calls leave the state at prepare, and neither is announced.
  table.ready();
  table.start();
  EXPECT_EQ(table.getState(), prepare);

  table.joinedQueue();
  table.ready();
  table.dispatchCards();
  table.electLord();
  // The repeated election is ignored, but dealing again from the election is accepted; a hand that
  // nobody calls needs that.
  table.electLord();
  table.dispatchCards();
  EXPECT_THAT(entered, ElementsAre(joined, ready, dispatching, electinglord, dispatching));

  entered.clear();
  // forceState() announces nothing, so the list stays empty. From balance, start() is refused
  // until requestready() has led to waitingnextround.
  table.forceState(balance);
  table.start();
  table.requestready();
  table.start();
  EXPECT_THAT(entered, ElementsAre(waitingnextround, prepare));
}

TEST(PlayerModel, RefusesWhatItsStateDoesNotAllow) {
  using enum PlayerState;
  const std::pair<PlayerState, void (PlayerModel::*)()> refusals[] = {
      {readyok, &PlayerModel::selfCertified},
      {winner, &PlayerModel::ready},
      {grabedlord, &PlayerModel::decideGrabLord},
      {giveupgrablord, &PlayerModel::decideGrabLord},
      {certified, &PlayerModel::myturn},
      {waiting, &PlayerModel::sendedCard},
      {countdown, &PlayerModel::win},
      {cardsended, &PlayerModel::reset},
  };
  for (const auto& [state, operation] : refusals) {
    // A fresh player for each row, so that no row inherits a state from the one before.
    PlayerModel player;
    player.forceState(state);
    (player.*operation)();
    EXPECT_EQ(player.getState(), state);
  }
}

TEST(PlayerModel, LetsAListenerMakeTheNextTransition) {
  PlayerModel player;
  std::vector<std::string> heard;
  // The listener moves the player on while its first transition is still being announced. The
  // state must therefore be set before listeners run and not written again afterwards, or the
  // player would fall back from waiting.
  const auto certified = player.addEventListener(PlayerModel::CERTIFYSELF_EVENT, [&] {
    player.wait();
    heard.push_back("certified");
  });
  const auto waiting =
      player.addEventListener(PlayerModel::WAIT_EVENT, [&] { heard.push_back("waiting"); });

  player.forceState(PlayerState::calledlord);
  player.selfCertified();
  EXPECT_EQ(player.getState(), PlayerState::waiting);
  EXPECT_THAT(heard, ElementsAre("waiting", "certified"));
}

TEST(NoticeQueues, PutTheSystemFirstAndForgetTheOldestOfAFlood) {
  NoticeQueues queues;
  // Adds CAPACITY + 1 notices, so "0" drops out. The system notice added next must not push out
  // "1" as well.
  for (std::size_t number = 0; number <= NoticeQueues::CAPACITY; ++number) {
    queues.add({false, std::to_string(number)});
  }
  queues.add({true, "system"});
  EXPECT_EQ(queues.take()->msg, "system");
  EXPECT_EQ(queues.take()->msg, "1");
}

}  // namespace
}  // namespace vorla::test
