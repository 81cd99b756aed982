#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/Fault.h"
#include "peers/GamePeers.h"
#include "peers/HallPeer.h"
#include "peers/WebPeer.h"

namespace vorla::bench {

/// The hall and the update server; with `Games::Played`, each game's stand-ins too. Hold'em's then
/// answers what it is asked and pushes only what the replay gives it, while the others play whole
/// rounds by themselves, as they do for the stand-in program.
struct Servers {
  enum class Games { None, Played };

  explicit Servers(Games played = Games::None);

  std::vector<test::Peer*> peers();

  /// A game's stand-ins: `game<test::NiuniuPeers>()`.
  template <class Peers>
  Peers& game() const {
    for (const auto& peers : games) {
      if (auto* found = dynamic_cast<Peers*>(peers.get())) return *found;
    }
    throw Fault("the replay has no such stand-ins");
  }

  test::HallPeer hall;
  test::WebPeer web;
  std::vector<std::unique_ptr<test::GamePeers>> games;
};

/// The servers in a process of their own, so that what they do is not counted as the program's:
/// a fork of this one, made before the program starts, that serves them while this one asks.
class StandIns {
public:
  /// Answered in the stand-ins' process. It is this process's copy, so that a function's address
  /// names the same function there.
  using Question = std::string (*)(Servers& servers, const std::string& argument);

  explicit StandIns(Servers::Games played);
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;
  ~StandIns();

  /// Their addresses; only the stand-ins' process polls them.
  const Servers& servers() const { return _servers; }

  /// Before each frame: they tick, and they and the program's sockets and transfers exchange all
  /// that they can, so that the network takes no time on the stepped clock.
  void settle();

  std::string ask(Question question, const std::string& argument = {});

  /// The processor time that this process has spent asking, the replay's and not the program's.
  double askingSeconds() const { return _askingSeconds; }

private:
  [[noreturn]] void serve();

  Servers _servers;
  int _channel = -1;
  pid_t _process = -1;
  double _askingSeconds = 0;
};

}  // namespace vorla::bench
