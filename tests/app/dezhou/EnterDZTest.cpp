/*
 * Plays the way from the lobby into Hold'em and back on both devices, against a scripted lobby
 * server and a scripted Hold'em peer. What the two received is compared with exact requests, while
 * music, focus and open boxes are read from the running app. Tests that start in the hall go
 * through EnterHoldem; the first walks the way itself, to look at the loading bar in between.
 */
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/lobby/common/view/VorlaMyListView.h"
#include "engine/audio/Audio.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;

using EnterDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(EnterDZ);

/// From the lobby's Hold'em card to the Hold'em hall.
void EnterHoldem(Hall& hall) {
  hall.enterLobby();
  // Clears what the login sent, so that at(0) in a test is the first request made after the lobby
  // was up.
  hall.server.forgetRequests();
  hall.chooseCell("List_games", 1);
  EXPECT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  hall.advance(1);
  // A first visit is offered the tutorial.
  if (Hall::onTop(dz::BoxesDZ::NewbieGuideTipDZ)) hall.press(KeyName::Back);
}

TEST_P(EnterDZ, TheLobbysCardLogsInBehindTheBarAndOpensTheHall) {
  enterLobby();
  server.forgetRequests();
  chooseCell("List_games", 1, 0);
  ASSERT_TRUE(waitUntil([] { return shows("正在载入...100%"); }));
  picture("dz_loading");
  EXPECT_EQ(G_Audio->music(), "dezhou/sound/loading.mp3");

  EXPECT_EQ(server.received(VorlaCommand::ENTER_GAME).at(0), Json::object({{"gtype", 2}}));
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGIN).at(0),
            Json::object({{"uid", "10001"},
                          {"version", settings.VORLA_VERSION},
                          {"device", settings.IsTv() ? "tv" : "mobile"},
                          {"game_id", DezhouPeer::GAME_ID},
                          {"token", DezhouPeer::TOKEN}}));
  EXPECT_EQ(server.received(VorlaCommand::LITTLE_GAME_LOAD_COMPLETE).size(), 1U);

  // The entry button marks the end of loading; the exact list of codes below can be compared only
  // once the hall has made its own request.
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  advance(1);
  // The whole traffic in order: log in, fetch the data, enter the hall. A repeated or additional
  // request fails here too.
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.codes(),
            (std::vector<dz::Command>{Code::DZ_LOGIN, Code::DZ_DATA_INTERACTION,
                                      Code::DZ_ENTER_DEZHOU_HALL}));
  EXPECT_EQ(G_Audio->music(), "dezhou/sound/game.mp3");
  EXPECT_FALSE(isBlocked());
  picture("dz_hall");
}

TEST_P(EnterDZ, BackAndOkLeaveForTheLobbyWithItsMusic) {
  EnterHoldem(*this);
  press(Back);
  EXPECT_TRUE(onTop(dz::BoxesDZ::ExitRetainDZ));
  picture("dz_exit_retain");
  choose("Button_confirm");
  // Counted before the wait for the lobby: the peer is told of the exit as soon as the box is
  // confirmed.
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_EXIT_GAME).size(), 1U);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("List_games")); }));
  advance();
  EXPECT_EQ(server.received(VorlaCommand::EXIT_GAME).at(0), Json::object({{"gtype", 2}}));
  EXPECT_EQ(G_Audio->music(), "vl_bgMusic.mp3");
  EXPECT_FALSE(gamePeers<DezhouPeers>().dezhou.isConnected());
  // The lobby comes back to the card of the game left.
  EXPECT_EQ(showing("List_games").as<VorlaMyListView>()->GetCurSelectedCellIndex(), 1);
  // Focus is checked on the television alone, where keys move it.
  if (settings.IsTv()) {
    EXPECT_EQ(focused(), "List_games");
  }
}

TEST_P(EnterDZ, CancellingTheWayOutSendsNothing) {
  EnterHoldem(*this);
  press(Back);
  // The hall's focus frames do not show beneath the box, and come back with the hall.
  EXPECT_FALSE(showing("Sprite_selected1"));
  choose("Button_goto_fisherman");
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_TRUE(showing("Sprite_selected1"));
  // The first Back opens the exit box again and the second answers it, so both ways of declining,
  // button and key, are covered by the check that no DZ_EXIT_GAME went out.
  press(Back);
  press(Back);
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_EXIT_GAME).empty());
  EXPECT_TRUE(showing("Button_quick_start"));
}

}  // namespace
}  // namespace vorla::test
