#pragma once

#include <span>

namespace vorla::test {

/// A stand-in server on loopback. It has no thread and acts only when it is polled, so a test on
/// a stepped clock sees the same order of events on every run.
class Peer {
public:
  Peer() = default;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  virtual ~Peer() = default;

  /// Accepts, reads and answers what has come, without blocking. True if anything moved.
  virtual bool poll() = 0;

  /// Once a frame, for what a peer spreads over time.
  virtual void tick() {}

  /// How many HTTP requests it is leaving unfinished on purpose.
  virtual int stalledTransfers() const { return 0; }
};

/// Lets the engine's sockets and transfers and these peers exchange all that they can. Called
/// before each frame, it makes the network take no time on the stepped clock.
void settleIo(std::span<Peer* const> peers);

}  // namespace vorla::test
