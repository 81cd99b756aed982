#pragma once

#include <ctime>
#include <memory>
#include <optional>

#include "peers/GamePeers.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/dezhou/DezhouPeer.h"

namespace vorla::test {

/// The stand-in Hold'em server, whose address the stand-in hall hands out. For the program it deals
/// whole hands; tests script their own or add a dealer.
class DezhouPeers : public GamePeers {
public:
  DezhouPeers(HallPeer& hall, GamePeers::Use use) {
    dezhou.offerIn(hall);
    if (use == GamePeers::Use::Program)
      _dealer.emplace(dezhou, static_cast<std::uint64_t>(std::time(nullptr)));
  }

  std::vector<Peer*> peers() override {
    if (_dealer) return {&dezhou, &*_dealer};
    return {&dezhou};
  }
  std::vector<std::string> arguments() const override { return {}; }

  DezhouPeer dezhou;

private:
  std::optional<DezhouDealer> _dealer;
};

inline std::unique_ptr<GamePeers> MakeDezhouPeers(HallPeer& hall, GamePeers::Use use) {
  return std::make_unique<DezhouPeers>(hall, use);
}

}  // namespace vorla::test
