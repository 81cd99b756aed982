#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "engine/storage/FileSystem.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;
using testing::ElementsAre;
using testing::EndsWith;

// The order gives the card indexes: 1 is chess with a pack, 2 is not open, 3 carries its own
// message and 4 has no class to start.
constexpr const char* GAMES = R"([
  {"name": "斗地主", "type": 1, "mainClass": "1", "isplay": true},
  {"name": "象棋", "gameName": "chess", "type": 7, "mainClass": "games.Chess", "isplay": true,
   "resPath": "/res/chess", "versionFile": "res/chess/100"},
  {"name": "围棋", "type": 8, "mainClass": "games.Go", "isplay": false},
  {"name": "麻将", "type": 9, "mainClass": "games.Mahjong", "isplay": true, "isdownload": "请先升级"},
  {"name": "捕鱼", "type": 10, "mainClass": "", "isplay": true}])";

class Chess : public VorlaModuleMgr {
  void OnLoadingOver() override {}
  void OnChangeModule() override {}
};

class GameEntry : public HallTest {
protected:
  void SetUp() override {
    // The games list arrives with the login, so the reply has to be changed before the lobby is
    // entered.
    server.answer(LOGIN, server.fixture(LOGIN).set("gameList", *Json::parse(GAMES)));
    enterLobby();
    // Only chess gets a factory here. The address may be empty, namely when the game is started
    // without asking for a server.
    G_VorlaModuleDefine->RegisterGame("games.Chess", [this](const auto& address) {
      gameServer = address;
      return create<Chess>();
    });
  }

  static void installChess() {
    // An empty file under the name in versionFile is enough for the pack to count as installed.
    ASSERT_TRUE(G_Files->write("update/hall_manifest/res/chess/100", ""));
  }
  static bool inChess() { return bool(G_VorlaMainMgr->GetCurrentModuleMgr().as<Chess>()); }

  // The tests use type 1 for a game that starts after Ok, and type 0 for an unfinished one that is
  // offered when a card is chosen.
  void designate(int type, const char* mainClass) {
    server.push(
        ENTER_DESIGNATEDGAME,
        Json::object({{"relogin_type", type}, {"mainClass", mainClass}, {"msg", "回去吗"}}));
    advance();
  }

  std::optional<EnterGameReply> gameServer;
};

TEST_F(GameEntry, AGameThatIsNotOpenSaysWhy) {
  chooseCell("List_games", 2);
  EXPECT_TRUE(shows("游戏暂未开放，敬请期待"));
  advance(4);
  chooseCell("List_games", 3);
  EXPECT_TRUE(shows("请先升级"));
  advance(4);
  server.forgetRequests();
  chooseCell("List_games", 4);
  // A card without a class does nothing: no box, no request.
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_THAT(server.received(ENTER_GAME), ElementsAre());
}

TEST_F(GameEntry, AMissingPackIsFetchedOnItsOwnCard) {
  // The reply is held back, so the download stays at 0% and can be looked at.
  server.stall(GETNEWGAMECONFIG);
  chooseCell("List_games", 1);
  EXPECT_EQ(server.received(GETNEWGAMECONFIG).at(0)["gameName"].textOr(), "chess");
  EXPECT_EQ(textOf("Text_download"), "0%");
  picture("lobby_download");
}

TEST_F(GameEntry, AnInstalledGameStartsWithItsServerAndItsPackInFront) {
  installChess();
  // Type and port come as text and must be read as numbers: "9000" becomes 9000.
  server.answer(ENTER_GAME,
                *Json::parse(R"({"gtype": "7", "ip": "10.0.0.7", "port": "9000", "token": "t"})"));
  chooseCell("List_games", 1, 1);
  EXPECT_THAT(server.received(ENTER_GAME), ElementsAre(Json::object({{"gtype", 7}})));
  ASSERT_TRUE(inChess());
  EXPECT_EQ(gameServer.value().port, 9000);
  // The pack has to be searched first, or a file of the same name elsewhere would win over the
  // game's own.
  EXPECT_THAT(G_Files->searchPaths().front(), EndsWith("update/hall_manifest/res/chess"));
}

TEST_F(GameEntry, AnUnknownClassLeavesTheLobbyUsable) {
  // The class name comes from the server and matches no registered factory, so confirming must
  // leave the player in a working lobby.
  designate(1, "os.execute");
  press(KeyName::Ok);
  advance(4);
  EXPECT_EQ(focused(), "List_games");

  designate(1, "games.Chess");
  press(KeyName::Ok);
  EXPECT_TRUE(inChess());
  // Chess runs, yet no address was handed over, since this way in does not ask for one.
  EXPECT_FALSE(gameServer);
}

TEST_F(GameEntry, ReturningToAnUnfinishedGameEntersThatGameNotTheClickedOne) {
  installChess();
  // This class is missing from the games list, so there is no type to ask with, and accepting
  // sends nothing.
  designate(0, "games.Unlisted");
  chooseCell("List_games", 0);
  choose("Button_left");
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_THAT(server.received(ENTER_GAME), ElementsAre());

  designate(0, "games.Chess");
  chooseCell("List_games", 0);
  choose("Button_left");
  // The first card was chosen, but the request carries type 7, the unfinished chess game.
  EXPECT_THAT(server.received(ENTER_GAME), ElementsAre(Json::object({{"gtype", 7}})));
}

}  // namespace
}  // namespace vorla::test
