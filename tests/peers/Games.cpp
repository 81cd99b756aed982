#include "peers/GamePeers.h"
#include "peers/dezhou/DezhouPeers.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "peers/minigames/MiniGamesPeers.h"
#include "peers/niuniu/NiuniuPeers.h"

namespace vorla::test {

std::span<const GamePeersRegistration> GamePeersRegistrations() {
  // One game a line, which the formatter would pack together from five on.
  // clang-format off
  static const GamePeersRegistration games[] = {
      {"doudizhu", MakeDoudizhuPeers},
      {"dezhou", MakeDezhouPeers},
      {"minigames", MakeMiniGamesPeers},
      {"niuniu", MakeNiuniuPeers},
  };
  // clang-format on
  return games;
}

std::vector<std::unique_ptr<GamePeers>> MakeGamePeers(HallPeer& hall, GamePeers::Use use) {
  std::vector<std::unique_ptr<GamePeers>> made;
  for (const GamePeersRegistration& game : GamePeersRegistrations()) {
    made.push_back(game.make(hall, use));
  }
  return made;
}

}  // namespace vorla::test
