/*
 * Checks that a newer Hold'em pack is downloaded on the first choice of the card and drawn from on
 * the second. The fixture zips the built resources with one changed text, serves them from an
 * update site and alters the login and config replies to announce version 101. These replies must
 * be in place before enterLobby, which logs in.
 */
#include <filesystem>

#include "app/lobby/login/GameLoader.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"
#include "support/UpdateSite.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;

// Serves twice: as the entry in the zip that holds "101", and as the versionFile the login reply
// gives for the game.
constexpr const char* NEW_VERSION_FILE = "res/dezhou/dezhou_101";

/// Hold'em's pack as it is built, one version on, with its hall's first button renamed so that the
/// hall shows whose layout it draws.
std::string HoldemPack() {
  const std::filesystem::path root = buildFolder() + "/res/dezhou";
  std::vector<ZipEntry> entries{{NEW_VERSION_FILE, "101"}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = "res/dezhou/" + entry.path().lexically_relative(root).string();
    std::string bytes = readFile(entry.path().string()).value();
    if (name.ends_with("/csb_dz_hall.xml")) {
      const std::string before = "快速开始";
      // The layout must contain the old text: find would otherwise give npos, and replace throws
      // std::out_of_range for it.
      bytes.replace(bytes.find(before), before.size(), "马上开始");
    }
    entries.push_back({name, std::move(bytes)});
  }
  return makeZip(entries);
}

class PackDZ : public DeviceTest {
protected:
  PackDZ() {
    site.add("dezhou.zip", HoldemPack());
    server.answer(GETNEWGAMECONFIG, Json::object({{"versionUrl", site.versionUrl()},
                                                  {"fileUrl", site.syncListUrl()},
                                                  {"newVersion", 101}}));
    std::vector<Json> games = server.fixture(LOGIN)["gameList"].items();
    // Index 1 is the cell the test chooses in List_games, so the version file must be set on that
    // same game.
    games.at(1).set("versionFile", NEW_VERSION_FILE);
    server.answer(LOGIN, server.fixture(LOGIN).set("gameList", Json::array(games)));
  }

  // Set up by its initialiser before the constructor's body runs, which already adds the pack and
  // reads the URLs.
  UpdateSite site{web, "/dezhou", "101"};
};
VORLA_ON_BOTH_DEVICES(PackDZ);

TEST_P(PackDZ, ANewerHoldemPackIsFetchedAndTheGameDrawsFromIt) {
  enterLobby();
  // Without an outdated version the first choice would have nothing to download, and the rest
  // would prove nothing.
  ASSERT_FALSE(GameLoader::GameIsLatestVersion(NEW_VERSION_FILE));
  chooseCell("List_games", 1, 1);
  ASSERT_TRUE(waitUntil([] { return shows("游戏下载完成"); }));
  EXPECT_EQ(server.received(GETNEWGAMECONFIG).at(0)["gameName"], Json("tavlo_dezhou"));
  EXPECT_EQ(G_Storage->getString("tavlo_dezhou"), "101");
  EXPECT_TRUE(GameLoader::GameIsLatestVersion(NEW_VERSION_FILE));
  // The first choice downloads and stops there; entering takes a second one.
  EXPECT_TRUE(server.received(ENTER_GAME).empty());

  advance(3);
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  // Still the one request from the first choice: with the version up to date, the second goes
  // straight into the game.
  EXPECT_EQ(server.received(GETNEWGAMECONFIG).size(), 1U);
  EXPECT_TRUE(shows("马上开始"));
  EXPECT_FALSE(shows("快速开始"));
}

}  // namespace
}  // namespace vorla::test
