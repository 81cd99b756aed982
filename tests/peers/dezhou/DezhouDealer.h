#pragma once

#include <cstdint>

#include "peers/Peer.h"
#include "peers/dezhou/DezhouPeer.h"

namespace vorla::test {

/// For the stand-in program: once the player sits down, it deals hand after hand from the
/// fixtures, a push a second, and waits at the player's turn for the player's action. A turn
/// that runs out is played for the player as a server would: a check where the turn offers one,
/// else a fold; the hand then goes on without the player's scripted action.
class DezhouDealer : public Peer {
public:
  static constexpr int FRAMES_BETWEEN_PUSHES = 60;
  /// The stand-in table's turn (its `operation_cd`), and a second for the action on its way.
  static constexpr int FRAMES_OF_A_TURN = (15 + 1) * 60;

  explicit DezhouDealer(DezhouPeer& dezhou) : _dezhou(dezhou) {}

  bool poll() override { return false; }
  void tick() override;

private:
  bool WaitsForThePlayer() const;
  void Note(const Json& push);
  void ActForThePlayer();

  DezhouPeer& _dezhou;
  std::size_t _sitDowns = 0;
  std::size_t _actions = 0;
  std::size_t _hands = 0;
  int _frames = 0;
  bool _waiting = false;
  /// The player's turn now waited for, and what the player has put in since the pot was last
  /// gathered.
  Json _turn;
  std::int64_t _wager = 0;
};

}  // namespace vorla::test
