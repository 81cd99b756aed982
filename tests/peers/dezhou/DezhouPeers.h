#pragma once

#include <memory>

#include "peers/GamePeers.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/dezhou/DezhouPeer.h"

namespace vorla::test {

/// The stand-in Hold'em server, whose address the stand-in hall hands out.
class DezhouPeers : public GamePeers {
public:
  DezhouPeers(HallPeer& hall, GamePeers::Use use) : _plays(use == GamePeers::Use::Program) {
    dezhou.offerIn(hall);
  }

  std::vector<Peer*> peers() override {
    if (_plays) return {&dezhou, &_dealer};
    return {&dezhou};
  }
  std::vector<std::string> arguments() const override { return {}; }

  DezhouPeer dezhou;

private:
  bool _plays;
  DezhouDealer _dealer{dezhou};
};

inline std::unique_ptr<GamePeers> MakeDezhouPeers(HallPeer& hall, GamePeers::Use use) {
  return std::make_unique<DezhouPeers>(hall, use);
}

}  // namespace vorla::test
