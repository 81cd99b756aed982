/*
 * Plays whole games without a network, on a television by keys and on a phone by touch, from the
 * lobby to the table and back. A game runs through sitDown, playToTheEnd and collectResult, in
 * that order, as each expects the screen that the one before leaves. The tests then compare the
 * gold, the boxes and the standings with what the game should have left.
 */
#include <algorithm>

#include "app/doudizhu/controllers/popups/BillingDetailsController.h"
#include "app/doudizhu/utils/WQCard.h"
#include "app/doudizhu/views/cards/BigCardView.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;
using namespace testing;

constexpr std::int64_t FIRST_GOLD = 12000;
constexpr std::int64_t ENTRY_COST = 28;
// Paid on top of the entry cost already taken, so a win leaves 56 - 28 = 28 more than before and a
// loss 28 less.
constexpr std::int64_t PRIZE = 56;

bool inLobby() {
  return G_VorlaMainMgr->GetCurrentModule() == MODULE::LOBBY;
}
bool isSettled() {
  return !allShowing<BillingDetailsController>().empty();
}
// Without a button to pass, the player has to play something.
bool mustLead() {
  return isAskedAtTable() && !showing("btnGiveup");
}
std::int64_t gold() {
  return G_VorlaAllData->GetUserData().GetGold();
}

class OfflineTable : public DeviceTest {
protected:
  void sitDown() {
    chooseCell("List_rooms", 0, 1);
    settings.IsTv() ? press(KeyName::Ok) : tap("Button_sign_in");
    ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  }

  /// Lifts the lowest rank, with a tap on a single card or a drag across a group, and plays it.
  void leadByTouch() {
    auto cards = allShowing<BigCardView>();
    // The hand runs from high on the left to low on the right, so the last card has the lowest
    // rank.
    std::ranges::sort(cards, {}, [](const auto& card) { return card->position().x; });
    const auto rankOf = [](const auto& card) { return CardPredicate::toWQCard(card->card()).rank; };
    // The leftmost card of the lowest rank. With 5 4 4 at the end this is the first 4, and the
    // drag runs from it to the last card; with 5 4 it is the last card itself, and a tap will do.
    const auto first = *std::ranges::find(cards, rankOf(cards.back()), rankOf);
    // Left of the card's middle, as the next card in the hand overlaps the rest.
    const Vec2 exposed{-60, 0};
    if (first == cards.back()) {
      tapAt(first->toWorld(exposed));
    } else {
      drag(first->toWorld(exposed), cards.back()->toWorld(exposed));
      ++drags;
    }
    tap(showing("btnConfirm") ? "btnConfirm" : "btnSendCard");
    // A failed assertion leaves only this method, so the loop in playToTheEnd has to ask
    // HasFailure() itself.
    ASSERT_FALSE(isAskedAtTable());
  }

  // On a television the helper plays every turn and stops at the settlement. On a phone it also
  // stops whenever the player must lead, and that one turn is played by touch.
  void playToTheEnd() {
    const auto leadsByTouch = [&] { return !settings.IsTv() && mustLead(); };
    while (!isSettled() && !HasFailure()) {
      playUntil(*this, [&] { return isSettled() || leadsByTouch(); });
      if (!isSettled()) leadByTouch();
    }
  }

  /// From the settlement to the lobby, with its picture where `pictured`. Answers whether the
  /// player won.
  bool collectResult(bool pictured = true) {
    // Must be read now, since the settlement closes by itself on the way to the lobby.
    const bool won = textOf("Text_1").starts_with('+');
    // Each seat shows its points after the hand, which began at 100 each.
    const std::array seats{textOf("labelChips"), textOf("leftCoinNumPlaceholder"),
                           textOf("rightCoinNumPlaceholder")};
    EXPECT_THAT(seats, Each(AnyOf("96", "98", "102", "104"))) << testing::PrintToString(seats);
    advance(2);
    if (pictured) picture(won ? "table-offline-won" : "table-offline-lost");
    EXPECT_TRUE(waitUntil(inLobby));
    advance(1);
    EXPECT_TRUE(won ? onTop(BOX_TYPE::MB_WIN_IN_END) : onTop(BOX_TYPE::MB_LOSE_IN_GAME));
    // The standings are checked only after a defeat, which is why the player's own name can be
    // expected at the bottom.
    if (!won) checkStandings();
    press(KeyName::Back, 1);
    EXPECT_EQ(boxCount(), 0u);
    return won;
  }

  /// The standings are those of the game just played: its three players, the loser last.
  void checkStandings() {
    choose("Button_rank");
    ASSERT_TRUE(onTop(BOX_TYPE::MB_RANK_IN_END));
    auto labels = allShowing<Label>();
    // Other labels are on the screen too, and only the name column is wanted.
    std::erase_if(labels, [](const auto& label) { return label->name() != "Text_name"; });
    // A greater y is higher up, so this puts the names in the order in which they are read.
    std::ranges::sort(labels, std::greater(),
                      [](const auto& label) { return label->worldBox().center().y; });
    std::vector<std::string> names;
    for (const auto& label : labels) {
      names.push_back(label->text());
    }
    // The two robots may come in either order.
    EXPECT_THAT(names,
                ElementsAre(AnyOf("机器人甲", "机器人乙"), AnyOf("机器人甲", "机器人乙"), "小明"));
    EXPECT_FALSE(shows("奖券"));
    picture("standings-offline");
    press(KeyName::Back, 1);
  }

  int drags = 0;
};

VORLA_ON_BOTH_DEVICES(OfflineTable);

TEST_P(OfflineTable, GamesArePlayedFromTheLobbyAndTheGoldSurvivesARestart) {
  enterLobbyOffline();
  std::int64_t expected = FIRST_GOLD;
  bool won = false;
  // Plays at least two games, then stops at the first win, and gives up after six. If game 0 is
  // won and game 1 lost, the loop goes on, because won speaks of the latest game only.
  for (int game = 0; game < 6 && (!won || game < 2) && !HasFailure(); ++game) {
    sitDown();
    picture("table-offline-call");
    playToTheEnd();
    won = collectResult();
    expected += (won ? PRIZE : 0) - ENTRY_COST;
    EXPECT_EQ(gold(), expected);
  }
  EXPECT_TRUE(won);
  // Proves that a phone really played a group by dragging at least once, and a television never.
  EXPECT_EQ(drags > 0, !settings.IsTv());

  // The same sum must come back from storage after the restart.
  quit();
  enterLobbyOffline();
  EXPECT_EQ(gold(), expected);
}

TEST_P(OfflineTable, APlayOfNothingIsExplainedAndOnAPhoneNoFrameFollowsATap) {
  enterLobbyOffline();
  sitDown();
  playUntil(*this, mustLead);
  ASSERT_TRUE(mustLead());
  // No card has been lifted yet, so this plays an empty selection.
  settings.IsTv() ? press(KeyName::Ok) : tap(showing("btnConfirm") ? "btnConfirm" : "btnSendCard");
  ASSERT_TRUE(showing("words"));
  EXPECT_THAT(showing("words").as<Sprite>()->picture(), EndsWith("choosecard.png"));
  picture("table-play-nothing");
  EXPECT_TRUE(mustLead());

  auto cards = allShowing<BigCardView>();
  std::ranges::sort(cards, {}, [](const auto& card) { return card->position().x; });
  // The leftmost card is lifted by the tap on either device. The frame marks where the remote's
  // keys are, so a television shows one and a phone none.
  tapAt(cards.front()->toWorld({-60, 0}));
  EXPECT_TRUE(cards.front()->isTop());
  const auto framed =
      std::ranges::count_if(cards, [](const auto& card) { return card->isSelected(); });
  EXPECT_EQ(framed, settings.IsTv() ? 1 : 0);
}

TEST_P(OfflineTable, AGameThatIsLeftStopsAndItsRoomCanBeEnteredAgain) {
  enterLobbyOffline();
  sitDown();
  // Fewer than the 17 dealt cards means that the player has already played, and now somebody else
  // is to move, so the robots have something pending when the table is left.
  playUntil(*this, [] { return !isAskedAtTable() && allShowing<BigCardView>().size() < 17; });
  press(KeyName::Back);
  picture("table-quit");
  settings.IsTv() ? press(KeyName::Ok) : tap("btnOK");
  ASSERT_TRUE(inLobby());

  // A minute of silence shows that no turn of the abandoned game goes on behind the lobby.
  sounds.clear();
  advance(60);
  EXPECT_THAT(sounds, testing::IsEmpty());
  EXPECT_EQ(boxCount(), 0u);
  // The entry cost is not given back.
  EXPECT_EQ(gold(), FIRST_GOLD - ENTRY_COST);
  sitDown();
}

/// What does not depend on the device.
class OfflineTableOnTv : public OfflineTable {};

INSTANTIATE_TEST_SUITE_P(On, OfflineTableOnTv, testing::Values(DeviceModel::Tv),
                         testing::PrintToStringParamName());

TEST_P(OfflineTableOnTv, AGameEndsWithoutAnyKey) {
  enterLobbyOffline();
  sitDown();
  // No key is pressed, so the game has to move on by its own time limits. The bound of 1800
  // seconds keeps a stuck game from running forever.
  for (int second = 0; second < 1800 && !isSettled(); ++second) {
    advance(1);
  }
  ASSERT_TRUE(isSettled());
  // The played games take the settlement's picture, which this one would overwrite in turn.
  collectResult(/*pictured=*/false);
}

}  // namespace
}  // namespace vorla::test
