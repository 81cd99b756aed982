/*
 * Plays a card table against a scripted server and checks what the player sees, hears and sends.
 * The fixture enters the hall, opens the table and waits for its start request. From there a test
 * pushes numbered messages for seating, deal, calls, turns and plays, with key presses and taps in
 * between. Checks read the nodes on screen and the requests that the peer has collected, which add
 * up over a test. Pushes and advance() calls move time on, so their order and length decide which
 * tips and timeouts a check meets.
 */
#include <algorithm>

#include "app/doudizhu/controllers/popups/CancelDelegateController.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/utils/CardType.h"
#include "app/doudizhu/utils/Hands.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/doudizhu/views/PlayerView.h"
#include "app/doudizhu/views/cards/BigCardView.h"
#include "app/doudizhu/views/cards/OpenHandView.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/Storage.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "support/TablePlay.h"

namespace vorla::test {
namespace {

using namespace ddz;
using enum KeyName;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Seat numbers as the server sends them, named by their place on screen while the player holds
// seat 1. After seat(RIGHT, ...) the player holds seat 0, and the names no longer match: seat 2 is
// then drawn on the right and seat 1 on the left.
constexpr int RIGHT = 0;
constexpr int ME = 1;
constexpr int LEFT = 2;

// Values of "t" in the player's requests, a separate numbering from the codes given to push():
// request 8 asks to play cards, message 1017 reports cards as played.
constexpr int READY_REQUEST = 1;
constexpr int START_REQUEST = 2;
constexpr int PLAY_REQUEST = 8;
constexpr int PASS_REQUEST = 10;
constexpr int TAKE_BACK_REQUEST = 16;

// Seventeen cards with a single K. Two tests play the other sixteen and rely on the K that is
// left, which loses to a 2 and beats a 5.
constexpr std::string_view MY_HAND = "22 A K QQ J T 9 8 77 666 4 3";

Json toJson(const Cards& cards) {
  Json list = Json::array();
  for (const CardCode card : cards) {
    list.push(card.text());
  }
  return list;
}

Json bySeat(const Json& right, const Json& me, const Json& left) {
  return Json::object({{"0", right}, {"1", me}, {"2", left}});
}

// Compares the end of the picture's path, so a test can leave the folder out.
std::size_t pictures(std::string_view name) {
  return std::ranges::count_if(
      allShowing<Sprite>(), [&](const auto& sprite) { return sprite->picture().ends_with(name); });
}

/// The ranks of the cards that stand above the row.
std::string lifted() {
  Cards up;
  for (const auto& view : allShowing<BigCardView>()) {
    if (view->isTop()) up.push_back(view->card());
  }
  return ranksOf(up);
}

/// The real table in the real hall, with a server that says only what the test tells it to.
class TableController : public HallTest {
protected:
  using Fields = std::initializer_list<Json::Member>;

  // The Game service is stalled before the table opens, so the peer starts no hand of its own.
  // Waiting for the start request also fixes its index: it is entry 0 of sent(START_REQUEST), and
  // a request made by the test itself follows at 1.
  void SetUp() override {
    gamePeers<DoudizhuPeers>().doudizhu.stall(DoudizhuPeer::Game);
    enterLobby();
    G_VorlaMainMgr->ChangeModule(MODULE::DDZ, MODULE::LOBBY, ContestRoom());
    ASSERT_TRUE(waitUntil([&] { return !sent(START_REQUEST).empty(); }));
  }

  // Lets 0.3 seconds pass after the message. This adds up: askToCall() pushes six messages and so
  // takes 1.8 seconds, which counts towards any timeout under test.
  void push(int code, Fields fields = {}, DoudizhuPeer::Service service = DoudizhuPeer::Game) {
    gamePeers<DoudizhuPeers>().doudizhu.push(service, code, Json::object(fields));
    advance(0.3);
  }

  std::vector<Json> sent(int type) const {
    return gamePeers<DoudizhuPeers>().doudizhu.received(DoudizhuPeer::Game, type);
  }

  // A nick is the prefix plus the seat number, so a name on screen tells which seat was drawn
  // there.
  void seat(int mine = ME, std::string_view prefix = "玩家") {
    const auto player = [&](int id) {
      return Json::object(
          {{"seatId", id}, {"nick", fmt::format("{}{}", prefix, id)}, {"score", 100}});
    };
    push(1001);
    push(
        1004,
        {{"isNewGame", 1}, {"seatId", mine}, {"0", player(0)}, {"1", player(1)}, {"2", player(2)}});
  }

  // Deals MY_HAND to the player. With no cards for the left its open-hand flag is 0; otherwise the
  // flag is 1 and the cards travel in slot 2.
  void deal(const Cards& shownByLeft = {}) {
    const Json none = Json::array();
    push(1005, {{"myCard", toJson(cards(MY_HAND))},
                {"showCard", Json::array({0, 0, shownByLeft.empty() ? 0 : 1})},
                {"showCardInfo", Json::array({none, none, toJson(shownByLeft)})}});
  }

  // Here 1 means a call and 2 a refusal. An empty optional equals no seat number, so with
  // std::nullopt all three refuse.
  void askToCall(std::optional<int> caller) {
    for (const int id : {RIGHT, LEFT, ME}) {
      push(1008, {{"callId", id}});
      push(1006, {{"beLordId", id}, {"beLordInfo", id == caller ? 1 : 2}});
    }
  }

  /// Up to the first turn, with the landlord on the left.
  void startPlaying() {
    // The three landlord cards bring the left hand to 17 + 3 = 20.
    seat();
    deal();
    askToCall(LEFT);
    push(1007, {{"lordId", LEFT}, {"lordCard", toJson({"43", "44", "45"})}});
  }

  void turn(int id) { push(1009, {{"callId", id}}); }

  void play(int id, const Cards& played, CardType type) {
    push(1017,
         {{"callId", id}, {"sendCards", toJson(played)}, {"cardType", static_cast<int>(type)}});
  }

  void leftPlays(std::string_view ranks, CardType type) {
    // The turn is announced first, so that the play falls within the left player's turn.
    turn(LEFT);
    play(LEFT, cards(ranks), type);
  }

  void passes(int id) {
    turn(id);
    push(1018, {{"callId", id}});
  }

  // Gives a point 60 units left of the card's origin, in world coordinates. The card must be on
  // screen, because the search result is dereferenced directly.
  static Vec2 pointOn(CardCode card) {
    const auto views = allShowing<BigCardView>();
    return (*std::ranges::find(views, card, &BigCardView::card))->toWorld({-60, 0});
  }
};

TEST_F(TableController, SeatsAreDrawnAroundThePlayerAndANewSeatingReplacesThem) {
  turn(ME);
  deal();
  EXPECT_TRUE(LoadingView::isShown()) << "what comes before the seating is ignored";

  startPlaying();
  EXPECT_EQ(textOf("rightNamePlaceholder") + textOf("leftNamePlaceholder"), "玩家0玩家2");
  EXPECT_EQ(textOf("labelRightCardNum") + " " + textOf("labelLeftCardNum"), "17 20");

  leftPlays("5", CardType::Single);
  push(1014, {{"isWinner", bySeat(0, 0, 1)},
              {"scoreTotal", bySeat(0, 0, 70)},
              {"score", bySeat(65, 64, 170)},
              {"cards", bySeat(toJson(cards("88")), Json::array(), Json::array())}});
  // A loser's total of 0 is still written with the minus sign.
  EXPECT_EQ(textOf("Text_1"), "-0");
  EXPECT_EQ(textOf("labelChips") + " " + textOf("leftCoinNumPlaceholder"), "64 170");
  advance(5.5);

  // The count of three below shows that the new seating replaced the old views; added to them, it
  // would make six.
  seat(RIGHT, "新人");
  EXPECT_EQ(textOf("rightNamePlaceholder") + textOf("leftNamePlaceholder"), "新人2新人1");
  EXPECT_THAT(allShowing<PlayerView>(), SizeIs(3));

  push(1025);
  EXPECT_THAT(allShowing<PlayerView>(), SizeIs(3)) << "players leave only between hands";
}

TEST_F(TableController, AHandThatNobodyCallsIsDealtAgainAndAnOpenHandShowsAfterTheDeal) {
  seat();
  deal();
  askToCall(std::nullopt);
  EXPECT_EQ(pictures("p_notcall2.png"), 3u);

  // An open hand of 4 * 4 + 1 = 17 cards. The new deal clears the three refusals at once, but the
  // open hand stays hidden while the cards are being dealt; about 4.3 seconds after the message
  // the deal is complete.
  deal(cards("3333 4444 5555 8888 9"));
  EXPECT_EQ(pictures("p_notcall2.png"), 0u);
  EXPECT_THAT(allShowing<OpenHandView>(), IsEmpty());
  advance(1.5);
  picture("table-deal");
  advance(2.5);
  EXPECT_THAT(allShowing<BigCardView>(), SizeIs(DEALT_HAND_SIZE));
  EXPECT_EQ(textOf("labelLeftCardNum"), "17");

  askToCall(RIGHT);
  push(1007, {{"lordId", RIGHT}, {"lordCard", toJson({"4a", "4b", "4c"})}});
  leftPlays("3333", CardType::Bomb);
  picture("table-open-hand");
  // The bomb took the four 3s, so 17 - 4 = 13 cards stay open.
  EXPECT_EQ(ranksOf(allShowing<OpenHandView>().at(0)->cards()), "4444555588889");
}

TEST_F(TableController, AWrongPlayShowsItsTipAndSendsNothing) {
  startPlaying();
  leftPlays("55", CardType::Pair);
  turn(ME);
  press(Ok);
  EXPECT_EQ(pictures("choosecard.png"), 1u);

  // Left and Up raise the 4, which cannot answer a pair, so Ok brings a tip instead of a request.
  press({Left, Up, Ok});
  picture("table-wrong-play");
  EXPECT_EQ(lifted(), "4");
  EXPECT_EQ(pictures("wrongcard.png"), 1u);
  EXPECT_THAT(sent(PLAY_REQUEST), IsEmpty());

  // Repeated Down replaces the 4 with a pair that beats 55: 77 after two presses, QQ after the
  // third.
  press({Down, Down});
  EXPECT_EQ(lifted(), "77");
  press({Down, Ok});
  EXPECT_THAT(sent(PLAY_REQUEST),
              ElementsAre(Json::object({{"t", PLAY_REQUEST}, {"sendCards", toJson(cards("QQ"))}})));

  advance(2);
  // Message 1020, coming after the play was sent, puts the lifted cards back in the row and shows
  // the wrong-card tip.
  push(1020);
  EXPECT_EQ(lifted(), "");
  EXPECT_EQ(pictures("wrongcard.png"), 1u);
}

TEST_F(TableController, ACardRestsAsItWasLastToldHoweverQuickTheKeys) {
  startPlaying();
  leftPlays("3", CardType::Single);
  turn(ME);
  press(Left);
  // FRAME_TIME lets the next key follow after a single frame. The 4 would beat the 3 on the table,
  // so if it still counted as lifted after the last Down, Ok would send it.
  press(Up, FRAME_TIME);
  press(Down, FRAME_TIME);
  press(Up);
  EXPECT_EQ(lifted(), "4");
  press(Down, FRAME_TIME);
  press(Up, FRAME_TIME);
  press({Down, Ok});
  EXPECT_EQ(lifted(), "");
  EXPECT_THAT(sent(PLAY_REQUEST), IsEmpty());
}

TEST_F(TableController, AFingerTogglesCardsAndTheCombinationIsCompleted) {
  startPlaying();
  leftPlays("55", CardType::Pair);
  turn(ME);
  // Against a pair, lifting one 7 brings up the other as well.
  tapAt(pointOn("17"));
  EXPECT_EQ(lifted(), "77");
  tapAt(pointOn("17"));
  EXPECT_EQ(lifted(), "7") << "putting down completes nothing";
  // One 7 stands before the sweep and one after it; the 8 and the 9 join it.
  drag(pointOn("27"), pointOn("19"));
  EXPECT_EQ(lifted(), "789");
}

TEST_F(TableController, WithNothingHigherTheTurnIsPassedAndALastCardPlaysItself) {
  startPlaying();
  // MY_HAND has no four of a kind, so nothing in it beats the two jokers. The tip comes with the
  // turn, and the pass goes out later without a key.
  leftPlays("br", CardType::DoubleKing);
  turn(ME);
  EXPECT_EQ(pictures("cant.png"), 1u);
  advance(6.5);
  EXPECT_THAT(sent(PASS_REQUEST), SizeIs(1));

  // The client believes whatever the server says was played.
  play(ME, cards("22 A QQ J T 9 8 77 666 4 3"), CardType::Unknown);
  passes(RIGHT);
  // The K cannot beat a 2, and with one card left the pass goes out within the turn's own 0.3
  // seconds, not after the longer wait above.
  leftPlays("2", CardType::Single);
  turn(ME);
  EXPECT_THAT(sent(PASS_REQUEST), SizeIs(2));
  push(1018, {{"callId", ME}});
  passes(RIGHT);
  // The K beats the 5, so it is sent without the player being asked.
  leftPlays("5", CardType::Single);
  turn(ME);
  EXPECT_FALSE(isAskedAtTable());
  EXPECT_EQ(sent(PLAY_REQUEST).at(0)["sendCards"], toJson(cards("K")));
}

TEST_F(TableController, ADelegatedPlayerGetsNoBoardUntilTheServerHandsTheSeatBack) {
  startPlaying();
  // ME comes twice: the repeat must add neither a second dialog nor a third robot.
  for (const int id : {ME, ME, LEFT}) {
    push(1028, {{"trustId", id}});
  }
  leftPlays("5", CardType::Single);
  turn(ME);
  picture("table-delegated");
  EXPECT_THAT(allShowing<CancelDelegateController>(), SizeIs(1));
  EXPECT_EQ(pictures("robot.png"), 2u);
  tapAt(pointOn("17"));
  EXPECT_EQ(lifted(), "");
  EXPECT_FALSE(isAskedAtTable());

  // Ok just sends the request. The robots go when the server confirms with 1029, and the pass
  // pushed after that closes the turn that began under delegation, so the next turn(ME) asks
  // afresh.
  press(Ok);
  EXPECT_THAT(sent(TAKE_BACK_REQUEST), SizeIs(1));
  push(1029, {{"trustId", ME}});
  push(1029, {{"trustId", LEFT}});
  EXPECT_EQ(pictures("robot.png"), 0u);
  push(1018, {{"callId", ME}});
  turn(ME);
  EXPECT_TRUE(isAskedAtTable());
}

TEST_F(TableController, ARejoinEndsDelegationAndAnswersOnlyThePresentTurn) {
  startPlaying();
  push(1028, {{"trustId", ME}});
  // This report of a running game comes through the lobby's server, not through the table's peer.
  server.push(VorlaCommand::CHECK_IS_GAMEING_DDZ,
              Json::object({{"isGaming", true}, {"roomId", 0}}));
  advance(1);
  EXPECT_THAT(allShowing<CancelDelegateController>(), IsEmpty());

  // From here to 1010 the messages retell what has already happened. The turns met on the way,
  // against the 2 and then the 5, must send nothing; at 1010 the one still open is answered, by
  // playing the K on the 5.
  push(1015, {{"isContinue", 1}});
  startPlaying();
  turn(ME);
  play(ME, cards("22 A QQ J T 9 8 77 666 4 3"), CardType::Unknown);
  leftPlays("2", CardType::Single);
  passes(ME);
  leftPlays("5", CardType::Single);
  turn(ME);
  EXPECT_THAT(sent(PLAY_REQUEST), IsEmpty());
  push(1010);
  EXPECT_THAT(sent(PASS_REQUEST), IsEmpty());
  EXPECT_THAT(sent(PLAY_REQUEST), SizeIs(1));
}

TEST_F(TableController, MenuOpensTheStandingsOnThePlayersTurnAndWhileDelegated) {
  startPlaying();
  push(1015, {{"isShowdown", 0}});
  turn(ME);
  ASSERT_TRUE(isAskedAtTable());
  press(Menu);
  EXPECT_THAT(server.received(VorlaCommand::GAME_RANK), SizeIs(1));
  EXPECT_TRUE(onTop(BOX_TYPE::MB_RANK_IN_GAME));
  press(Back);
  EXPECT_TRUE(isAskedAtTable());

  push(1028, {{"trustId", ME}});
  ASSERT_THAT(allShowing<CancelDelegateController>(), SizeIs(1));
  press(Menu);
  // The count includes the request made during the turn above.
  EXPECT_THAT(server.received(VorlaCommand::GAME_RANK), SizeIs(2));
  press(Back);
  EXPECT_THAT(allShowing<CancelDelegateController>(), SizeIs(1));
}

TEST_F(TableController, TheRoomsModeDecidesWhatMenuAndBackDo) {
  seat();
  press(Menu);
  EXPECT_THAT(server.received(VorlaCommand::GAME_RANK), IsEmpty());

  push(1015, {{"isShowdown", 0}, {"roomStateDesc", "旧的"}, {"escape_desc", "真的要走吗"}});
  // A later description replaces the earlier one instead of joining it.
  push(1015, {{"isShowdown", 0}, {"roomStateDesc", "新的"}, {"escape_desc", "真的要走吗"}});
  EXPECT_TRUE(shows("新的") && !shows("旧的"));
  press(Menu);
  EXPECT_THAT(server.received(VorlaCommand::GAME_RANK), SizeIs(1));
  EXPECT_FALSE(showing("fd_tip_menu"));
  // The first Back closes the standings and the second asks about leaving, in the words of
  // escape_desc. The next Back closes that question.
  press({Back, Back});
  EXPECT_TRUE(shows("真的要走吗"));
  press(Back);

  push(1015, {{"isShowdown", 2}, {"match_desc", "决赛"}});
  EXPECT_TRUE(shows("决赛") && !showing("btnMenu"));

  push(1015, {{"isShowdown", 3}, {"cur_round", 0}, {"red_number_str", "88"}});
  EXPECT_EQ(textOf("Node_2/AtlasLabel_1"), "88");
  advance(4);
  press(Back);
  EXPECT_TRUE(shows("比赛中，牌局结束才能退出"));

  // A game whose end was lost with the connection does not hold the player for ever.
  advance(90);
  press(Back);
  EXPECT_TRUE(shows("您确定退出比赛吗"));
}

TEST_F(TableController, ARetellingThatBreaksOffDoesNotKeepTheKeys) {
  // Hides the loading view left from opening the table, so that the notice below belongs to the
  // retelling. No 1010 follows, and once PATIENCE has run out Back must work again.
  LoadingView::hide();
  push(1015, {{"isContinue", 1}});
  EXPECT_TRUE(shows("正在恢复牌局"));
  picture("table-catching-up");
  advance(LoadingView::PATIENCE + MOMENT);
  press(Back);
  EXPECT_TRUE(shows("您确定退出比赛吗"));
}

TEST_F(TableController, ARefusedRoomLoginLeadsBackToTheLobby) {
  push(1027, {{"isSmall", 1}});
  EXPECT_FALSE(LoadingView::isShown());
  EXPECT_TRUE(shows("金币不足"));
  press(Ok);
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOBBY);
}

TEST_F(TableController, NoticesTalkAndGiftsAreShown) {
  seat();
  // The player's notice of level 1 arrives first, yet the system's level 0 is shown before it. The
  // player's notice waits and appears further down.
  gamePeers<DoudizhuPeers>().doudizhu.push(DoudizhuPeer::Broadcast, 301,
                                           Json::object({{"level", 1}, {"msg", "有人喊话"}}));
  push(301, {{"level", 0}, {"msg", "系统维护"}}, DoudizhuPeer::Broadcast);
  ASSERT_TRUE(waitUntil([] { return shows("系统维护"); }, 2));
  EXPECT_FALSE(shows("有人喊话"));

  push(3000, {{"sayId", ME}, {"word", "你好"}});
  // A second phrase is dropped while the same speaker's first is still up; another seat's phrase
  // is not held back by it.
  push(3000, {{"sayId", ME}, {"word", "再说一句"}});
  push(3000, {{"sayId", RIGHT}, {"word", "你的牌打的也太好了"}});
  picture("table-talk");
  EXPECT_TRUE(shows("你好") && !shows("再说一句") && shows("也太好了"));
  EXPECT_THAT(sounds, Contains(HasSubstr("Talk_2")));
  EXPECT_TRUE(waitUntil([] { return shows("有人喊话"); }));

  push(102, {{"errno", 0}, {"type", "mail"}, {"error", "记牌器"}}, DoudizhuPeer::Props);
  EXPECT_TRUE(shows("记牌器(请前往邮箱领取)"));
  push(1024, {{"sendCoins", 1000}, {"sendCoinsTimes", 3}, {"sendCoinsTimesToday", 2}});
  EXPECT_TRUE(shows("系统第2次\n（每天3次）免费送您1000乐豆"));
}

TEST_F(TableController, AtACoinTableThePlayerStartsEachHandAndAsksForItsDetails) {
  // Puts a coin table in place of the contest table under the same parent. The parent is fetched
  // before the removal, while the scene is still attached to it.
  const auto contestTable = allShowing<PokerScene>().at(0);
  Node& layer = *contestTable->parent();
  contestTable->removeFromParent();
  layer.add<PokerScene>(TableProperties(), PokerScene::Kind::Coins);
  advance(1);
  press({Right, Ok});
  EXPECT_EQ(G_Storage->getInteger("config_keypad_intro_nevershow"), 1);

  press(Left);
  // Entry 0 is the request that SetUp waited for.
  EXPECT_TRUE(sent(START_REQUEST).at(1)["showcard"].flag());
  startPlaying();
  leftPlays("5", CardType::Single);
  // The left wins what the other two lose: 30 + 31 = 61.
  push(1014, {{"isWinner", bySeat(0, 0, 1)},
              {"total", bySeat(-30, -31, 61)},
              {"coins", bySeat(970, 969, 1061)}});
  EXPECT_EQ(textOf("Text_1"), "-31乐豆");
  EXPECT_EQ(textOf("rightCoinNumPlaceholder"), "970");
  EXPECT_TRUE(shows("+61"));
  EXPECT_FALSE(showing("myUserDetail"));

  advance(5.5);
  press(Right);
  picture("table-coins-details");
  EXPECT_EQ(textOf("myUserDetail"), "-31");
  press(Ok);
  EXPECT_THAT(sent(READY_REQUEST), SizeIs(1));
  EXPECT_FALSE(showing("myUserDetail") || showing("Text_1"));

  push(1003, {{"readyId", LEFT}});
  EXPECT_TRUE(showing("leftTeapotPlaceholder"));
  // With the hand over, 1025 takes the two neighbours away and leaves the player's own view.
  push(1025);
  EXPECT_THAT(allShowing<PlayerView>(), SizeIs(1));
  EXPECT_TRUE(showing("btnStart"));
}

}  // namespace
}  // namespace vorla::test
