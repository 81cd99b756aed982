/*
 * Downloads a game pack from a scripted update site and follows it from the click in the lobby to
 * the unpacked file. The first click asks the server for the game's configuration, fetches the
 * pack and unpacks it; a click after that enters the game. The fixture publishes the pack and the
 * configuration in its constructor, and the game list is set before the login that delivers it.
 * Web and server can be stalled or made to fail, to show that the loader comes back to rest.
 */
#include "app/lobby/login/GameLoader.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"
#include "support/UpdateSite.h"

namespace vorla::test {
namespace {

using namespace testing;
using enum VorlaCommand;

// The pack below contains res/chess/100, so this file exists once the pack has been unpacked, and
// its presence marks version 100 as installed.
constexpr const char* VERSION_FILE = "/res/chess/100";

class GamePack : public DeviceTest {
protected:
  GamePack() {
    // The constructor's body runs after the members are built, so _pack is ready here although it
    // is declared below site.
    site.add("chess.zip", _pack);
    server.answer(GETNEWGAMECONFIG, Json::object({{"versionUrl", site.versionUrl()},
                                                  {"fileUrl", site.syncListUrl()},
                                                  {"newVersion", 100}}));
  }

  void enterLobbyWith(const char* gameName) {
    const Json game = Json::object({{"name", "象棋"},
                                    {"gameName", gameName},
                                    {"type", 7},
                                    {"mainClass", "games.Chess"},
                                    {"isplay", true},
                                    {"versionFile", VERSION_FILE}});
    server.answer(LOGIN, server.fixture(LOGIN).set("gameList", Json::array({game})));
    enterLobby();
  }

  void click() { chooseCell("List_games", 0, 1); }
  // The extra byte keeps an odd size from falling just short of half: of 125 bytes, 62 would be
  // 49.6%, while 63 are 50.4%.
  void stallHalfway() { web.stall("/chess/chess.zip", _pack.size() / 2 + 1); }

  static bool isIdle() {
    // at(0) throws when no loader is showing, so this may be asked only while the lobby with its
    // game list is there.
    return !allShowing<GameLoader>().at(0)->isLoading() && !showing("Text_download");
  }

  UpdateSite site{web, "/chess", "100"};

private:
  std::string _pack = makeZip({{"res/chess/100", ""}});
};
VORLA_ON_BOTH_DEVICES(GamePack);

TEST_P(GamePack, AMissingPackIsFetchedAndASecondClickEntersTheGame) {
  enterLobbyWith("tavlo_chess");
  stallHalfway();
  click();
  EXPECT_EQ(textOf("Text_download"), "50%");
  web.resume("/chess/chess.zip");
  advance();
  EXPECT_TRUE(shows("游戏下载完成"));
  // The installed version is stored under the game's own name.
  EXPECT_EQ(G_Storage->getString("tavlo_chess"), "100");
  EXPECT_EQ(web.requests().back().query.at("gameName"), "tavlo_chess");

  advance(3);
  click();
  // One configuration request after two clicks shows that the second went straight into the game.
  // Its oldVersion is "0" because nothing was installed at the time.
  EXPECT_THAT(
      server.received(GETNEWGAMECONFIG),
      ElementsAre(Json::object(
          {{"oldVersion", "0"}, {"gameName", "tavlo_chess"}, {"channel", settings.DeviceName()}})));
  EXPECT_THAT(server.received(ENTER_GAME), SizeIs(1));
}

TEST_P(GamePack, NoFailureLocksTheGames) {
  enterLobbyWith("tavlo_chess");
  // The pack is missing on the site, so no version may be stored for it either.
  web.answer("/chess/chess.zip", {.status = 404});
  click();
  EXPECT_TRUE(isIdle() && !G_Storage->has("tavlo_chess"));

  server.answer(GETNEWGAMECONFIG, Json());
  click();
  EXPECT_TRUE(isIdle());

  server.refuse(GETNEWGAMECONFIG, -1);
  click();
  advance(3);
  EXPECT_TRUE(isIdle());

  server.stall(GETNEWGAMECONFIG);
  click();
  // The connection is lost while the loader waits for its configuration, so no reply will come to
  // release it.
  server.drop();
  advance();
  EXPECT_TRUE(isIdle());
  // Four clicks gave four requests, so no failure kept the next click from being taken.
  EXPECT_THAT(server.received(GETNEWGAMECONFIG), SizeIs(4));
}

TEST_P(GamePack, LeavingTheLobbyAbandonsTheDownload) {
  enterLobbyWith("tavlo_chess");
  stallHalfway();
  click();
  G_VorlaMainMgr->ChangeModule(MODULE::LOGIN, MODULE::LOBBY);
  // The rest of the pack arrives when the lobby is already gone, and it must no longer be
  // unpacked.
  web.resume("/chess/chess.zip");
  advance();
  EXPECT_FALSE(GameLoader::GameIsLatestVersion(VERSION_FILE));
}

TEST_P(GamePack, OnlyAPhoneOffWifiAsksAndNoNameReachesTheAppsOwnKeys) {
  // The app keeps a setting of its own under SingleModel, the offline flag. A game of that name
  // must not write its version over it.
  enterLobbyWith("SingleModel");
  host().wifi = false;
  click();
  // The TV starts the download without a question. On the phone Button_stop must leave everything
  // as it was, and a new click must ask again.
  if (!settings.IsTv()) {
    picture("pack_off_wifi");
    tap("Button_stop");
    EXPECT_TRUE(isIdle() && !GameLoader::GameIsLatestVersion(VERSION_FILE));
    click();
    tap("Button_ok");
  }
  EXPECT_TRUE(GameLoader::GameIsLatestVersion(VERSION_FILE));
  EXPECT_FALSE(G_Storage->has("SingleModel"));
}

}  // namespace
}  // namespace vorla::test
