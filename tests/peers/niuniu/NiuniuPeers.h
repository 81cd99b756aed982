#pragma once

#include <memory>

#include "peers/GamePeers.h"
#include "peers/niuniu/NiuniuTable.h"

namespace vorla::test {

/// Niuniu has no server of its own: its table speaks on the stand-in hall's connection.
class NiuniuPeers : public GamePeers {
public:
  NiuniuPeers(HallPeer& hall, Use use) : table(hall, use == Use::Program) {}

  std::vector<Peer*> peers() override { return {&table}; }
  std::vector<std::string> arguments() const override { return {}; }

  NiuniuTable table;
};

inline std::unique_ptr<GamePeers> MakeNiuniuPeers(HallPeer& hall, GamePeers::Use use) {
  return std::make_unique<NiuniuPeers>(hall, use);
}

}  // namespace vorla::test
