/*
 * Tests the boards on which a player bids and plays cards, and the countdown that ends a turn.
 * Boards report to a delegate, played here by a table that writes down a word for each call, so a
 * test compares the whole conversation in order. Keys are used on a TV and taps on a touch device
 * where the two differ. Expiry takes one of two ways, to the delegate or to an event, depending on
 * whether the game is offline.
 */
#include "app/doudizhu/controllers/boards/CallGrabLordController.h"
#include "app/doudizhu/controllers/boards/LordExtraShowCardController.h"
#include "app/doudizhu/controllers/boards/PlayCardMustBoardController.h"
#include "app/doudizhu/controllers/boards/PlayCardOptionBoardController.h"
#include "app/doudizhu/views/CountdownTimer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "support/BareTable.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

// Stands in for the real table. `lifted` and `hints` are what the boards ask for, and a test
// changes them between presses. A hint is noted by its first card, so a set of hinted cards must
// not be empty.
struct ListeningTable : PlayBoardDelegate {
  bool haveCardsAlreadyTopSelected() const override { return lifted; }
  std::vector<Cards> getHintableCards() const override { return hints; }
  void onPlayerWantSendCard() override { heard.emplace_back("play"); }
  void onPlayerGiveupSendCard() override { heard.emplace_back("pass"); }
  void onPlayerWantLiftUpCard() override { heard.emplace_back("lift"); }
  void onPlayerWantPutDownCard() override { heard.emplace_back("put down"); }
  void onPlayerWantSelectLeftCard() override { heard.emplace_back("left"); }
  void onPlayerWantSelectRightCard() override { heard.emplace_back("right"); }

  void onTurnSendCardTimedout(bool automatic) override {
    heard.emplace_back(automatic ? "automatic" : "expired");
  }

  void onPlayerNeedCardHint(const std::optional<Cards>& cards) override {
    heard.push_back(cards ? cards->front().text() : "no hint");
  }

  // Hands over the words and empties the list, so the next part of a test starts afresh.
  Words takeHeard() { return std::exchange(heard, {}); }

  bool lifted = false;
  std::vector<Cards> hints{{"13"}, {"14"}};
  Words heard;
};

class Boards : public DeviceTest {
protected:
  Boards() {
    enterLobbyOffline();
    place = enterBareTable(*this)->find("bottomTimerPlaceholder")->position();
  }

  template <class Board, class... Args>
  Handle<Board> open(Args&&... args) {
    // Closes the previous board first, as two open boards would compete for the keys.
    scenePopups().dismissAllPopup();
    return openPopup<Board>(TurnBoard::optionsAt(place, Board::NAME), std::forward<Args>(args)...);
  }

  void work(KeyName key, std::string_view button) {
    if (settings.IsTv()) return press(key);
    tap(button);
  }

  Vec2 place;
  ListeningTable table;
};
VORLA_ON_BOTH_DEVICES(Boards);

TEST_P(Boards, TheCallBoardAnswersOnceAndExplainsItselfUntilTheFirstCall) {
  std::vector<bool> answers;
  const auto answer = [&answers](bool wantsLord) {
    answers.push_back(wantsLord);
    scenePopups().dismissAllPopup();
  };
  ShowTips("挡住了");
  open<CallGrabLordController>(CallGrabLordController::Type::GrabLord, answer);
  EXPECT_EQ(boxCount(), 0);
  picture("ddz_board_grab");
  work(KeyName::Back, "btnGiveup");

  open<CallGrabLordController>(CallGrabLordController::Type::CallLord, answer);
  EXPECT_EQ(static_cast<bool>(showing("Bubble_help")), settings.IsTv());
  EXPECT_EQ(static_cast<bool>(showing("Sprite_ok")), settings.IsTv());
  // The second Ok comes 0.05 seconds later and must not add an answer.
  press(KeyName::Ok, 0.05);
  press(KeyName::Ok);

  open<CallGrabLordController>(CallGrabLordController::Type::CallLord, answer);
  EXPECT_FALSE(showing("Bubble_help"));
  // Nobody answers this time. Nothing has been added after 10.9 seconds, and 0.2 seconds later the
  // board answers true by itself.
  advance(10.9);
  EXPECT_THAT(answers, ElementsAre(false, true));
  advance(0.2);
  EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_P(Boards, TheArrowsChooseCardsAndHintsGoRound) {
  open<PlayCardMustBoardController>(table);
  // With two hints the third Down goes back to the first: 13, 14, 13.
  press({KeyName::Down, KeyName::Down, KeyName::Down, KeyName::Left, KeyName::Right, KeyName::Up});
  table.lifted = true;
  // With cards lifted these three keys give just "put down": Down asks for no hint, and Back does
  // not pass on a board where the player must play.
  press({KeyName::Up, KeyName::Down, KeyName::Back});
  work(KeyName::Ok, "btnConfirm");
  EXPECT_THAT(table.heard,
              ElementsAre("13", "14", "13", "left", "right", "lift", "put down", "play"));
}

TEST_P(Boards, TheFollowBoardRestsAfterAPressAndHurriesAPlayerWhoCannotBeat) {
  open<PlayCardOptionBoardController>(table, /*canBeat=*/true);
  picture("ddz_board_follow");
  // The tap on btnGiveup follows after 0.1 seconds and is ignored, so "pass" is heard once, from
  // the later press.
  tap("btnHint", 0.1);
  tap("btnGiveup");
  work(KeyName::Back, "btnGiveup");
  EXPECT_THAT(table.takeHeard(), ElementsAre("13", "pass"));

  // With this flag off an expiry is reported to the delegate. In the offline test below it raises
  // ExpireEvent and the delegate hears nothing.
  G_Settings->GLOBAL_ISDANJI = false;
  table.hints.clear();
  open<PlayCardOptionBoardController>(table, /*canBeat=*/false);
  EXPECT_FALSE(showing("Bubble_help"));
  // Nothing can be played, so Ok goes unheard, while asking for a hint still reaches the table
  // with no cards.
  work(KeyName::Ok, "btnConfirm");
  work(KeyName::Down, "btnHint");
  picture("ddz_board_cannot_beat");
  advance(5.1);
  EXPECT_THAT(table.heard, ElementsAre("no hint", "automatic"));
}

TEST_P(Boards, AHallBoxCoversTheBoardAndTakesItsTaps) {
  open<PlayCardMustBoardController>(table);
  OpenBox(BOX_TYPE::MB_ONE_BUTTON, {"服务器连接已断开..."});
  advance();
  work(KeyName::Ok, "btnConfirm");
  EXPECT_THAT(table.heard, IsEmpty());
}

TEST_P(Boards, OfflineAnExpiryMakesOneMoveOnly) {
  int moves = 0;
  // Closes the boards as a move would. Two boards expire below, so a third move would mean that
  // one of them fired twice.
  const auto connector = G_Events->subscribe(EventKey<>{"ExpireEvent"}, [&moves] {
    ++moves;
    scenePopups().dismissAllPopup();
  });
  open<PlayCardOptionBoardController>(table, /*canBeat=*/false);
  advance(7);
  open<LordExtraShowCardController>(table);
  picture("ddz_board_lord_first");
  advance(27);
  EXPECT_EQ(moves, 2);
  EXPECT_THAT(table.heard, IsEmpty());
}

class TurnClock : public HallTest {};

TEST_F(TurnClock, WarnsDuringTheLastSecondsAndExpiresOnce) {
  enterLobbyOffline();
  const auto table = enterBareTable(*this);
  int stopped = 0;
  const auto hearing = G_Audio->effectStopped.connect([&stopped](EffectHandle) { ++stopped; });
  // A clock of six seconds sounds its warning once, while one that starts at five warns without a
  // sound.
  for (const auto& [seconds, sounding] : {std::pair{6, 1}, {5, 0}}) {
    int expiries = 0;
    sounds.clear();
    stopped = 0;
    const auto clock = table->add<CountdownTimer>(seconds, [&expiries] { ++expiries; });
    advance(1);
    EXPECT_TRUE(clock->isWarning());
    // Now seconds + 0.9 have passed. The label already reads 0, but the expiry comes later, so a
    // player still has a moment at zero.
    advance(seconds - 0.1);
    EXPECT_EQ(textOf("labelLeftTime"), "0");
    EXPECT_EQ(expiries, 0);
    advance(3);
    EXPECT_EQ(expiries, 1);
    clock->close();
    EXPECT_EQ(std::ssize(sounds), sounding);
    // A warning that was started must also have been stopped by the time the clock is closed.
    EXPECT_EQ(stopped, sounding);
  }
  // A clock of zero seconds must not call its callback.
  table->add<CountdownTimer>(0, [] { ADD_FAILURE(); });
  advance(3);
}

}  // namespace
}  // namespace vorla::test
