#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "peers/HallPeer.h"
#include "peers/Peer.h"

namespace vorla::test {

/// One game's stand-in servers.
class GamePeers {
public:
  /// The stand-in program plays whole rounds by itself; tests script their own.
  enum class Use { Tests, Program };

  GamePeers() = default;
  GamePeers(const GamePeers&) = delete;
  GamePeers& operator=(const GamePeers&) = delete;
  virtual ~GamePeers() = default;

  /// Polled with the others.
  virtual std::vector<Peer*> peers() = 0;

  /// The game's options that lead the client to them: {"--doudizhu-port", "4711", ...}.
  virtual std::vector<std::string> arguments() const = 0;
};

/// `{"doudizhu", [](HallPeer& hall, GamePeers::Use use) { return ...; }}`.
struct GamePeersRegistration {
  const char* game;
  std::function<std::unique_ptr<GamePeers>(HallPeer& hall, GamePeers::Use use)> make;
};

/// One line a game, in Games.cpp.
std::span<const GamePeersRegistration> GamePeersRegistrations();

/// Every game's stand-ins, in the order of their lines.
std::vector<std::unique_ptr<GamePeers>> MakeGamePeers(HallPeer& hall, GamePeers::Use use);

}  // namespace vorla::test
