/*
 * Pumps the engine's sockets and transfers and polls the peers, over and over, until a round moves
 * nothing and no transfers are pending beyond those that the peers stall on purpose.
 */
#include "peers/Peer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/Sockets.h"

namespace vorla::test {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 20s;

/// True while there may be more to exchange.
bool exchange(std::span<Peer* const> peers) {
  bool busy = G_Sockets->pump();
  int transfers = G_Http->pump();
  for (Peer* peer : peers) {
    busy |= peer->poll();
    transfers -= peer->stalledTransfers();
  }
  return busy || transfers > 0;
}

}  // namespace

void settleIo(std::span<Peer* const> peers) {
  // Ticked once here and not in the loop, so that a per-frame allowance is granted once, however
  // many rounds follow.
  std::ranges::for_each(peers, &Peer::tick);
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (exchange(peers)) {
    expect(std::chrono::steady_clock::now() < deadline,
           "the network does not settle: is an address not that of a polled peer?");
    std::this_thread::yield();
  }
}

}  // namespace vorla::test
