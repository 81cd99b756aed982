#pragma once

#include <memory>

#include "peers/GamePeers.h"

namespace vorla::test {

/// The mini-games run on the stand-in hall. For the program it plays them with a balance of its
/// own; tests answer each request themselves.
class MiniGamesPeers : public GamePeers {
public:
  MiniGamesPeers(HallPeer& hall, Use use);
  ~MiniGamesPeers() override;

  std::vector<Peer*> peers() override { return {}; }
  std::vector<std::string> arguments() const override { return {}; }

private:
  struct Table;
  std::unique_ptr<Table> _table;
};

inline std::unique_ptr<GamePeers> MakeMiniGamesPeers(HallPeer& hall, GamePeers::Use use) {
  return std::make_unique<MiniGamesPeers>(hall, use);
}

}  // namespace vorla::test
