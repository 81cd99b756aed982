#pragma once

#include <memory>

#include "peers/GamePeers.h"
#include "peers/dezhou/DezhouPeer.h"

namespace vorla::test {

/// The stand-in Hold'em server, whose address the stand-in hall hands out.
class DezhouPeers : public GamePeers {
public:
  explicit DezhouPeers(HallPeer& hall) { dezhou.offerIn(hall); }

  std::vector<Peer*> peers() override { return {&dezhou}; }
  std::vector<std::string> arguments() const override { return {}; }

  DezhouPeer dezhou;
};

inline std::unique_ptr<GamePeers> MakeDezhouPeers(HallPeer& hall, GamePeers::Use /*use*/) {
  return std::make_unique<DezhouPeers>(hall);
}

}  // namespace vorla::test
