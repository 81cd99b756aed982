/*
 * Plays contests against a scripted hall server and a scripted table server, from the sign-up to
 * the result. The helpers bring the client to a certain point, such as a hand in progress, and the
 * tests then drop connections, withhold answers or push messages from there. What the client shows
 * is compared with the state of the scripted servers, which know the cards, scores and purse. Most
 * tests run on both devices, and those at the end on a television only.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/doudizhu/controllers/popups/BillingDetailsController.h"
#include "app/doudizhu/controllers/popups/ContinueGameWaitingController.h"
#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"
#include "app/doudizhu/controllers/popups/prizes/PrizeAnimationController.h"
#include "app/doudizhu/controllers/strips/PublicCardViewController.h"
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/doudizhu/views/cards/BigCardView.h"
#include "app/doudizhu/views/cards/CurrentCardView.h"
#include "app/doudizhu/views/cards/OpenHandView.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/Sprite.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "peers/doudizhu/StandInContest.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;
using enum VorlaCommand;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// These three are positions in the lobby's list of rooms, not room ids.
constexpr int CLASSIC_ROOM = 0;
constexpr int PROMOTION_ROOM = 1;
constexpr int RED_ENVELOPE_ROOM = 2;
// The codes under which the table server logs a client's binding and its start. Counting them
// tells a first connection from a repeated one.
constexpr int BINDING = 7;
constexpr int START = 2;

// Throws on malformed text, so a mistyped fixture fails at once instead of sending nothing.
Json json(std::string_view text) {
  return Json::parse(text).value();
}

template <class T>
std::size_t count() {
  return allShowing<T>().size();
}

// The icon is recognised by its picture, since it may hang on any of the seats.
std::size_t landlordIcons() {
  return std::ranges::count_if(allShowing<Sprite>(), [](const Handle<Sprite>& sprite) {
    return sprite->picture().ends_with("landowner_icon.png");
  });
}

bool inLobby() {
  return G_VorlaMainMgr->GetCurrentModule() == MODULE::LOBBY;
}

class OnlineTable : public DeviceTest {
protected:
  // The contest is a member and already built when this body runs, so it can be registered here.
  OnlineTable() { addPeer(contest); }

  void signUp(int room) {
    askToSignUp(room);
    // Leaving the lobby is the proof that the contest has begun. The table may still be waiting
    // for its cards, which is why sitDown waits further.
    ASSERT_TRUE(waitUntil([] { return !inLobby(); }));
  }

  /// The sign-up box's OK, with the lobby still beneath it.
  void askToSignUp(int room) {
    enterLobby();
    chooseCell("List_games", 0, 1);
    chooseCell("List_rooms", room, 1);
    operate(KeyName::Ok, "Button_sign_in");
    advance(0.5);
  }

  /// The gold and tickets in the lobby's panel, as the player reads them.
  static std::pair<std::string, std::string> purseShown() {
    return {textOf("AtlasLabel_gold"), textOf("AtlasLabel_ticket")};
  }

  void sitDown(int room = CLASSIC_ROOM) {
    signUp(room);
    ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  }

  /// A key on a television, and a tap on that node on a phone.
  void operate(KeyName key, std::string_view node) { settings.IsTv() ? press(key) : tap(node); }

  // The count is taken first, as earlier hands are included in it. The server counts a hand before
  // the client has shown its end, so a moment is added afterwards.
  void finishHand() {
    const int finished = gamePeers<DoudizhuPeers>().doudizhu.table.handsFinished();
    playUntil(*this,
              [&] { return gamePeers<DoudizhuPeers>().doudizhu.table.handsFinished() > finished; });
    advance();
  }

  void playIntoTheHand() {
    // Fewer cards than were dealt means that the calling is over and the player has played at
    // least once, and it is his turn again.
    playUntil(*this, [&] { return isAskedAtTable() && cardsHeld() < DEALT_HAND_SIZE; });
  }

  std::size_t cardsHeld() const {
    // The server's view of the hand, so that a test can compare it with the cards on the screen.
    return gamePeers<DoudizhuPeers>().doudizhu.table.handOf(ScriptedTable::CLIENT_SEAT).size();
  }
  std::size_t bindings() const {
    return gamePeers<DoudizhuPeers>().doudizhu.received(DoudizhuPeer::Login, BINDING).size();
  }
  std::size_t starts() const {
    return gamePeers<DoudizhuPeers>().doudizhu.received(DoudizhuPeer::Game, START).size();
  }

  static void expectFreshHand() {
    EXPECT_EQ(count<BigCardView>(), DEALT_HAND_SIZE);
    // One sum for everything that the last hand may leave behind: settlement, open hands, played
    // cards, the public cards and the landlord's icon.
    EXPECT_EQ(count<BillingDetailsController>() + count<OpenHandView>() + count<CurrentCardView>() +
                  count<PublicCardViewController>() + landlordIcons(),
              0u);
    EXPECT_FALSE(showing("Text_1")) << "the last hand's amount";
    EXPECT_TRUE(shows("王阿姨") && shows("快乐老张"));
  }

  // Compares the screen with the server after a reconnection. The client sits in seat 1, so seat 0
  // is on its right and seat 2 on its left.
  void expectHandRebuilt() {
    EXPECT_EQ(count<BigCardView>(), cardsHeld());
    EXPECT_EQ(landlordIcons(), 1u);
    EXPECT_EQ(count<PublicCardViewController>(), 1u);
    // The sign that the client is still waiting for the game to continue must be gone.
    EXPECT_EQ(count<ContinueGameWaitingController>(), 0u);
    EXPECT_EQ(textOf("labelRightCardNum"),
              std::to_string(gamePeers<DoudizhuPeers>().doudizhu.table.handOf(0).size()));
    EXPECT_EQ(textOf("labelLeftCardNum"),
              std::to_string(gamePeers<DoudizhuPeers>().doudizhu.table.handOf(2).size()));
  }

  ScriptedTable& table() { return gamePeers<DoudizhuPeers>().doudizhu.table; }

  // Works on the same hall and table servers that the tests talk to.
  StandInContest contest{server, gamePeers<DoudizhuPeers>().doudizhu};
};

VORLA_ON_BOTH_DEVICES(OnlineTable);

// The standings and the rank at the table count the three players there, with the scores that the
// table shows.
TEST_P(OnlineTable, TheStandingsRankThePlayersAtTheTableByTheirScores) {
  sitDown();
  finishHand();
  // Waits for the next hand, when the scores of the finished one have reached the table.
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  const auto& table = gamePeers<DoudizhuPeers>().doudizhu.table;
  const int rank = table.rankOf(ScriptedTable::CLIENT_SEAT);
  EXPECT_EQ(textOf("fd_ranking"), fmt::format("{}/3", rank));
  EXPECT_EQ(textOf("labelChips"), std::to_string(table.scoreOf(ScriptedTable::CLIENT_SEAT)));
  if (!settings.IsTv()) return;  // the standings open from the remote's menu key

  press(KeyName::Menu);
  ASSERT_TRUE(onTop(BOX_TYPE::MB_RANK_IN_GAME));
  EXPECT_EQ(textOf("Text_cur_rank"), std::to_string(rank));
  EXPECT_EQ(textOf("Text_max_rank"), "3");
  // Every score is looked up on the server, so the test holds whoever won the hand.
  for (const auto& [seat, name] : {std::pair{0, "王阿姨"}, {1, "小明"}, {2, "快乐老张"}}) {
    EXPECT_TRUE(shows(name));
    EXPECT_TRUE(shows(std::to_string(table.scoreOf(seat)))) << name;
  }
  picture("table-online-standings");
}

TEST_P(OnlineTable, AContestIsPlayedFromTheSignUpToItsResult) {
  signUp(CLASSIC_ROOM);
  EXPECT_TRUE(shows("满6人即开") && shows("打立出局+定局积分"));
  picture("table-wait");
  // The waiting view changes into the countdown in the meantime, and both get a picture.
  advance(0.6);
  picture("table-countdown");
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  picture("table-online-call");
  // Signing in at the table takes one binding, without a repeat.
  EXPECT_EQ(bindings(), 1u);
  EXPECT_THAT(G_Audio->music(), testing::HasSubstr("tableMusic"));
  EXPECT_EQ(textOf("fd_ranking"), "1/3") << "the three at the table, all on the same score";
  EXPECT_EQ(textOf("labelTicket"), "1230");
  EXPECT_EQ(textOf("currentTimeText"), "20:00");

  playIntoTheHand();
  picture("table-online-play");
  finishHand();
  advance(2);
  picture("table-online-settlement");
  EXPECT_EQ(count<BillingDetailsController>(), 1u);
  // A player starts with 1000 points, and a finished hand moves them up or down.
  EXPECT_NE(textOf("labelChips"), "1000");

  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  // The second hand of the same contest must not carry anything over from the first.
  expectFreshHand();
  EXPECT_EQ(textOf("fd_innings"), "第2局");
  EXPECT_THAT(G_Audio->music(), testing::HasSubstr("tableMusic"));
  finishHand();

  ASSERT_TRUE(waitUntil(inLobby));
  advance();
  // Which box is right depends on the cards, so the server is asked who won.
  EXPECT_TRUE(gamePeers<DoudizhuPeers>().doudizhu.table.clientWon()
                  ? onTop(BOX_TYPE::MB_WIN_IN_END)
                  : onTop(BOX_TYPE::MB_LOSE_IN_GAME));
  EXPECT_FALSE(gamePeers<DoudizhuPeers>().doudizhu.isConnected());
  EXPECT_EQ(G_Audio->music(), "vl_bgMusic.mp3");
  // One binding and one start for the whole contest: the second hand was dealt over the same
  // connection.
  EXPECT_EQ(bindings() + starts(), 2u);
}

// The contest's fee comes out of the purse that every game plays from, and signing out before the
// start puts it back. The purse is small enough that 100 gold shows in the lobby.
TEST_P(OnlineTable, ASignUpPaysTheFeeAndSigningOutGivesItBack) {
  server.player().setGold(5000);
  askToSignUp(CLASSIC_ROOM);
  ASSERT_TRUE(onTop(BOX_TYPE::MB_SIGN_IN_SUCCESS));
  EXPECT_EQ(server.player().gold(), 4900) << "the room's fee is GOLD,100";
  EXPECT_EQ(server.player().tickets(), 1230);
  // The panel shortens large amounts, so the expected text goes through the same formatting.
  EXPECT_EQ(purseShown(), std::pair(GetConversionAmount(4900), std::string("1230")));

  press(KeyName::Back);
  ASSERT_TRUE(onTop(BOX_TYPE::MB_SIGN_IN));
  // The same OK that signed the player up now asks whether to sign out, and the left button
  // agrees.
  press(KeyName::Ok);
  ASSERT_TRUE(onTop(BOX_TYPE::MB_TWO_BUTTON));
  choose("Button_left", 0);
  advance(0.5);
  EXPECT_EQ(server.player().gold(), 5000);
  EXPECT_EQ(textOf("AtlasLabel_gold"), GetConversionAmount(5000));
  // Gives a start that was still pending the time to arrive.
  advance(4);
  EXPECT_TRUE(inLobby()) << "a contest signed out of does not start";
}

// A fee that the purse cannot pay is refused as the hall refuses it: gold short with its own
// state, which the lobby answers with its gold-shortage box; nothing is taken or started.
TEST_P(OnlineTable, ASignUpThePurseCannotPayIsRefused) {
  // One gold short of the fee of 100.
  server.player().setGold(99);
  askToSignUp(CLASSIC_ROOM);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH));
  picture("contest-fee-refused");
  EXPECT_EQ(server.player().gold(), 99);
  EXPECT_EQ(textOf("AtlasLabel_gold"), "99");
  advance(4);
  EXPECT_TRUE(inLobby());
  // The refusal must hold on the server too, not only on the screen.
  EXPECT_FALSE(table().isRunning());
}

// The contest's first prize (TICKET,60) goes into the purse, and the lobby shows it. The player
// lets the one hand be played for him, which wins the fixtures' first deal.
TEST_P(OnlineTable, AWonContestPaysItsPrizeIntoThePurse) {
  server.player().setGold(5000);
  sitDown();
  // The contest now ends with the hand that is being played, as the count is changed before it is
  // over.
  table().handsPerGame = 1;
  // Nothing is pressed from here on, so each turn takes its full time, hence the long limit.
  ASSERT_TRUE(waitUntil(inLobby, 200));
  advance();
  const bool won = table().clientWon();
  EXPECT_TRUE(onTop(won ? BOX_TYPE::MB_WIN_IN_END : BOX_TYPE::MB_LOSE_IN_GAME));
  // 1230 tickets and the prize of 60 make 1290. The gold is only less by the fee, 5000 - 100.
  const std::int64_t tickets = won ? 1290 : 1230;
  EXPECT_EQ(server.player().tickets(), tickets);
  EXPECT_EQ(server.player().gold(), 4900);
  EXPECT_EQ(purseShown(), std::pair(GetConversionAmount(4900), std::to_string(tickets)));
  // Checked last, so that a changed deal still has its box and purse compared before this line
  // reports it.
  EXPECT_TRUE(won) << "the player wins the fixtures' first hand";
}

TEST_P(OnlineTable, AHandIsRebuiltInSilenceWhenTheNetworkComesBack) {
  sitDown();
  playIntoTheHand();
  // Both connections are cut, the table's and the hall's, as when the device itself loses its
  // network.
  gamePeers<DoudizhuPeers>().doudizhu.drop();
  server.drop();
  advance(1);
  ASSERT_TRUE(onTop(BOX_TYPE::MB_TWO_BUTTON));
  picture("table-connection-lost");
  choose("Button_left", 0);

  // Only sounds from the reconnection on are of interest.
  sounds.clear();
  // The second start is the client's return to the hand it had already begun.
  ASSERT_TRUE(waitUntil([&] { return starts() == 2; }));
  advance(1);
  picture("table-rejoined");
  // Earlier moves are restored as a state and must not be heard again.
  EXPECT_THAT(sounds, testing::Not(Contains(testing::HasSubstr("ddz_sound"))));
  expectHandRebuilt();
  EXPECT_TRUE(isAskedAtTable());
  // The restored hand has to be playable to its end, not just look right.
  finishHand();
  EXPECT_EQ(count<BillingDetailsController>(), 1u);
}

TEST_P(OnlineTable, ARedEnvelopeRoundPaysAndCanBePlayedAgain) {
  signUp(RED_ENVELOPE_ROOM);
  advance(1);
  ASSERT_TRUE(onTop(MB_LOADING_DDZ));
  picture("table-red-envelope-wait");
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  EXPECT_EQ(textOf("labelRedEnvelopeDesc"), "再打1局可拆红包");

  playIntoTheHand();
  server.push(RED_ENVELOPE_STATE_DDZ, tableFixture("redEnvelopeReady"));
  advance(1);
  // A television opens the envelope without a key. On a phone nothing may be requested before the
  // tap.
  if (!settings.IsTv()) {
    EXPECT_THAT(server.received(GET_RED_ENVELOPE_DDZ), IsEmpty());
    tap("btnRedEnvelope", 1);
  }
  EXPECT_TRUE(shows("1.5元"));
  // The notice names the player who got an envelope, and the second message confirms the client's
  // own.
  server.push(NOTICE_GET_RED_ENVELOPE_DDZ, json(R"({"player_id": "20533"})"));
  server.push(GET_RED_ENVELOPE_SUCCESS, json(R"({"number": 1})"));
  advance(1);
  picture("table-red-envelope-opened");
  EXPECT_EQ(count<VorlaRedEnvelopeAni>(), 1u);

  finishHand();
  advance(5);
  ASSERT_TRUE(onTop(MB_AGAIN_START_DDZ));
  picture("table-red-envelope-again");
  operate(KeyName::Ok, "Button_again_start");
  // Playing again leads back to the waiting box without a detour through the lobby.
  EXPECT_TRUE(onTop(MB_LOADING_DDZ));
  ASSERT_TRUE(waitUntil(isAskedAtTable, 20));
  // The new round starts from a clean table, though the screen was never left.
  expectFreshHand();

  finishHand();
  operate(KeyName::Back, "Button_back");
  EXPECT_TRUE(inLobby());
  // The first round ended in another game, so only the final way out tells the server.
  EXPECT_THAT(server.received(EXIT_RED_ENVELOPE_DDZ), SizeIs(1));
}

TEST_P(OnlineTable, AGiftIsGrabbedAndAnotherGoesToTheMailbox) {
  sitDown();
  answerBoard(*this);
  // The server offers a gift with 106, and the client grabs it with 107 and the same id.
  gamePeers<DoudizhuPeers>().doudizhu.push(
      DoudizhuPeer::Props, 106,
      json(R"({"errno": 0, "type": "grab", "id": 25, "error": "天降好礼，快来抢！"})"));
  advance(3.5);
  picture("table-gift-offer");
  operate(KeyName::Ok, "prizeButton");
  // Compares the whole list, so a second request or a further field would fail as well.
  EXPECT_THAT(gamePeers<DoudizhuPeers>().doudizhu.received(DoudizhuPeer::Props, 107),
              testing::ElementsAre(json(R"({"t": 107, "id": 25})")));
  advance(1);
  picture("table-gift-won");
  EXPECT_TRUE(shows("恭喜您抢到了500金币"));
  EXPECT_FALSE(showing("prizeButton"));
  // The first gift's animation has to be over before another is offered.
  ASSERT_TRUE(waitUntil([] { return count<PrizeAnimationController>() == 0; }));

  gamePeers<DoudizhuPeers>().doudizhu.push(
      DoudizhuPeer::Props, 106, json(R"({"errno": 0, "type": "mail", "error": "礼包"})"));
  advance(3.5);
  // A gift of the type "mail" is not grabbed. The client adds to the server's text where it can be
  // collected.
  EXPECT_TRUE(shows("礼包(请前往邮箱领取)"));
}

TEST_P(OnlineTable, AnUnansweredBindingIsRepeatedAndThePlayerMayLeave) {
  // The table server takes the binding but does not answer it, so the cover stays up.
  gamePeers<DoudizhuPeers>().doudizhu.stall(DoudizhuPeer::Login);
  signUp(CLASSIC_ROOM);
  ASSERT_TRUE(waitUntil(LoadingView::isShown));
  advance(61);
  picture("table-cover");
  // The first binding and two repeats within this time.
  EXPECT_EQ(bindings(), 3u);

  // The hall's own questions can be answered through the cover.
  server.drop();
  advance(1);
  choose("Button_left", 2);
  // The first connection to the hall and the one made after the drop.
  EXPECT_EQ(server.connectionCount(), 2);

  // On a phone any spot on the cover will do, and on a television it is the back key. Both lead to
  // a question that must be confirmed.
  settings.IsTv() ? press(KeyName::Back) : tapAt({200, 200});
  operate(KeyName::Ok, "btnOK");
  EXPECT_TRUE(inLobby());
  EXPECT_FALSE(LoadingView::isShown());
}

TEST_P(OnlineTable, ARedEnvelopeRoundThatNeverStartsCanBeLeft) {
  // The sign-up is accepted, but no start follows.
  server.answer(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, json(R"({"roomId": 203})"));
  signUp(RED_ENVELOPE_ROOM);
  advance(1);
  // Leaving is not offered at first, so the key has no effect until the box's patience has run
  // out.
  press(KeyName::Back);
  EXPECT_TRUE(onTop(MB_LOADING_DDZ));
  advance(VorlaMsgBoxLoadingDDZ::PATIENCE);
  choose("Button_leave");
  EXPECT_TRUE(inLobby());
}

/// What does not depend on the device.
class OnlineTableOnTv : public OnlineTable {};

INSTANTIATE_TEST_SUITE_P(On, OnlineTableOnTv, testing::Values(DeviceModel::Tv),
                         testing::PrintToStringParamName());

TEST_P(OnlineTableOnTv, APromotionContestEndsInItsOwnResultBox) {
  sitDown(PROMOTION_ROOM);
  // A single hand decides the contest, which keeps the test short.
  gamePeers<DoudizhuPeers>().doudizhu.table.handsPerGame = 1;
  EXPECT_TRUE(shows("话费晋级赛") && shows("决赛"));
  playIntoTheHand();
  press({KeyName::Left, KeyName::Left, KeyName::Up, KeyName::Left});
  picture("table-promotion");
  press(KeyName::Down);
  finishHand();
  advance(2);
  picture("table-promotion-settlement");
  ASSERT_TRUE(waitUntil(inLobby));
  advance();
  // A promotion room has result boxes of its own, unlike the classic room's.
  EXPECT_TRUE(onTop(gamePeers<DoudizhuPeers>().doudizhu.table.clientWon()
                        ? BOX_TYPE::MB_DDZ_JJ_WIN
                        : BOX_TYPE::MB_DDZ_JJ_LOSE));
}

TEST_P(OnlineTableOnTv, AServerThatCannotBeReachedLeadsBackToTheLobby) {
  // The hall still answers, so the sign-up succeeds and only the way to the table fails.
  gamePeers<DoudizhuPeers>().doudizhu.refuseConnections();
  signUp(CLASSIC_ROOM);
  ASSERT_TRUE(waitUntil(inLobby));
  EXPECT_TRUE(shows("连接比赛服务器失败"));
}

TEST_P(OnlineTableOnTv, TheTwelfthUnansweredKeepAliveReconnects) {
  sitDown();
  playIntoTheHand();
  // Only the table's connection is lost. The hall's stays up, so nothing but the missing answers
  // can tell the client.
  gamePeers<DoudizhuPeers>().doudizhu.drop();
  // After 87 seconds the client must still be waiting, and within the next 12 it must have
  // returned to the hand.
  advance(87);
  EXPECT_EQ(server.connectionCount(), 1);
  ASSERT_TRUE(waitUntil([&] { return starts() == 2; }, 12));
  advance(1);
  // The hall was connected anew as well, though its line had not been cut.
  EXPECT_EQ(server.connectionCount(), 2);
  expectHandRebuilt();
}

TEST_P(OnlineTableOnTv, AnotherPlayerGivingUpEndsTheHandAndTheNextIsDealt) {
  sitDown();
  playIntoTheHand();
  // With isMyself 1 the message must not end the hand, and the player is still asked for a move.
  gamePeers<DoudizhuPeers>().doudizhu.push(
      DoudizhuPeer::Game, 110, json(R"({"errno": 0, "isMyself": 1, "error": "我退赛"})"));
  advance();
  EXPECT_TRUE(isAskedAtTable());

  // With isMyself 0 another player has left: the cards are cleared away, and the score in the
  // message replaces the one shown.
  gamePeers<DoudizhuPeers>().doudizhu.push(
      DoudizhuPeer::Game, 110,
      json(R"({"errno": 0, "isMyself": 0, "score": 1300, "error": "对手退赛"})"));
  advance();
  EXPECT_TRUE(shows("对手退赛"));
  EXPECT_EQ(textOf("labelChips"), "1300");
  EXPECT_EQ(count<BigCardView>(), 0u);
  press(KeyName::Ok);

  // The hand was broken off by a pushed message and not played out, so the test itself has the
  // server deal the next.
  gamePeers<DoudizhuPeers>().doudizhu.table.startHand();
  ASSERT_TRUE(waitUntil(isAskedAtTable));
  expectFreshHand();
}

TEST_P(OnlineTableOnTv, BeingOutOfTheContestLiftsTheCover) {
  // The binding is answered but the start is not, which keeps the cover up.
  gamePeers<DoudizhuPeers>().doudizhu.stall(DoudizhuPeer::Game);
  signUp(CLASSIC_ROOM);
  ASSERT_TRUE(waitUntil(LoadingView::isShown));
  // Being out is final, so the cover has to go although the awaited answer never came. The player
  // stays at the table with the message until the hall sends him out.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Game, 112,
                                           json(R"({"error": "您已被淘汰"})"));
  advance();
  EXPECT_FALSE(LoadingView::isShown());
  EXPECT_TRUE(shows("您已被淘汰"));

  server.push(RED_ENVELOPE_DDZ_EXIT);
  advance();
  EXPECT_TRUE(inLobby());
  // The message belongs to the table and must not follow the player into the lobby.
  EXPECT_FALSE(shows("您已被淘汰"));
}

}  // namespace
}  // namespace vorla::test
