#pragma once

#include "peers/Peer.h"
#include "peers/dezhou/DezhouPeer.h"

namespace vorla::test {

/// For the stand-in program: once the player sits down, it deals hand after hand from the
/// fixtures, a push a second, and waits at the player's turn for the player's action.
class DezhouDealer : public Peer {
public:
  static constexpr int FRAMES_BETWEEN_PUSHES = 60;

  explicit DezhouDealer(DezhouPeer& dezhou) : _dezhou(dezhou) {}

  bool poll() override { return false; }
  void tick() override;

private:
  bool WaitsForThePlayer() const;

  DezhouPeer& _dezhou;
  std::size_t _sitDowns = 0;
  std::size_t _actions = 0;
  std::size_t _hands = 0;
  int _frames = 0;
  bool _waiting = false;
};

}  // namespace vorla::test
