#include <gmock/gmock.h>

#include "main/Games.h"
#include "peers/GamePeers.h"

namespace vorla::test {
namespace {

using namespace testing;

std::vector<std::string> GameNames() {
  std::vector<std::string> names;
  for (const GameRegistration& game : BuiltInGames()) {
    names.push_back(game.name);
  }
  return names;
}

std::vector<std::string> StandInNames() {
  std::vector<std::string> names;
  for (const GamePeersRegistration& peers : GamePeersRegistrations()) {
    names.emplace_back(peers.game);
  }
  return names;
}

// Without its stand-ins a game cannot be played in the tests nor with --stand-in, and stand-ins
// of a game that has gone would answer for nothing.
TEST(BuiltInGames, EachHasItsStandInsAndEveryStandInItsGame) {
  EXPECT_THAT(StandInNames(), UnorderedElementsAreArray(GameNames()));
}

}  // namespace
}  // namespace vorla::test
