#pragma once

#include <vector>

#include "peers/Peer.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {

/// An engine that talks to stand-in servers over real sockets.
class NetworkTest : public EngineTest {
protected:
  /// Long enough for a socket to be polled twice.
  static constexpr Seconds ROUND_TRIP = 0.4;

  /// Lets frames pass, serving the peers before each.
  void run(Seconds duration = ROUND_TRIP) {
    for (auto frames = framesIn(duration); frames > 0; --frames) {
      settleIo(peers);
      G_Director->step();
    }
  }

  std::vector<Peer*> peers;
};

}  // namespace vorla::test
