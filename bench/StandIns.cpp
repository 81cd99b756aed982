#include "StandIns.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/Http.h"
#include "engine/net/Sockets.h"

namespace vorla::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 20s;

// A stream socket may take fewer bytes than it is given, so this goes on from where it stopped.
// MSG_NOSIGNAL turns a closed channel into an error for the check, where the signal would end the
// process.
void sendAll(int channel, const void* bytes, std::size_t size) {
  const auto* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t sent = ::send(channel, next, size, MSG_NOSIGNAL);
    expect(sent > 0, "the stand-ins have stopped");
    next += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

/// False at the end of the stream, before the first byte.
bool receiveAll(int channel, void* bytes, std::size_t size) {
  auto* next = static_cast<char*>(bytes);
  const std::size_t wanted = size;
  while (size > 0) {
    const ssize_t received = ::recv(channel, next, size, 0);
    // The end of the stream is orderly only between messages. When 3 of 8 bytes have come, 5 are
    // still due, and the end is then a fault.
    if (received == 0 && size == wanted) return false;
    expect(received > 0, "the stand-ins have stopped");
    next += received;
    size -= static_cast<std::size_t>(received);
  }
  return true;
}

void sendText(int channel, const std::string& text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  sendAll(channel, &size, sizeof size);
  sendAll(channel, text.data(), text.size());
}

std::string receiveText(int channel) {
  std::uint32_t size = 0;
  expect(receiveAll(channel, &size, sizeof size), "the stand-ins have stopped");
  std::string text(size, '\0');
  if (size > 0) receiveAll(channel, text.data(), size);
  return text;
}

/// Whether anything moved, and how many transfers the web server leaves unfinished on purpose.
std::string pollOnce(Servers& servers, bool ticking) {
  bool moved = false;
  int stalled = 0;
  for (test::Peer* peer : servers.peers()) {
    if (ticking) peer->tick();
    moved |= peer->poll();
    stalled += peer->stalledTransfers();
  }
  return fmt::format("{} {}", moved ? 1 : 0, stalled);
}

/// True while there may be more to exchange.
bool exchange(StandIns& standIns, StandIns::Question poll) {
  bool busy = G_Sockets->pump();
  int transfers = G_Http->pump();
  std::istringstream answer(standIns.ask(poll));
  int moved = 0;
  int stalled = 0;
  answer >> moved >> stalled;
  // Stalled transfers will not finish, so they must not count as work: 3 transfers with 2 stalled
  // call for another round, 2 with 2 do not.
  return busy || moved != 0 || transfers - stalled > 0;
}

}  // namespace

Servers::Servers(Games played) {
  if (played == Games::None) return;
  for (const test::GamePeersRegistration& game : test::GamePeersRegistrations()) {
    const bool dealtByTheReplay = std::string_view(game.game) == "dezhou";
    games.push_back(game.make(
        hall, dealtByTheReplay ? test::GamePeers::Use::Tests : test::GamePeers::Use::Program));
  }
}

std::vector<test::Peer*> Servers::peers() {
  std::vector<test::Peer*> all{&hall, &web};
  for (const auto& game : games) {
    const auto own = game->peers();
    all.insert(all.end(), own.begin(), own.end());
  }
  return all;
}

// The servers are made before the fork, so both processes begin with the same ones. What later
// happens to them in the child does not show in the parent's copy and has to be asked for.
StandIns::StandIns(Servers::Games played) : _servers(played) {
  int ends[2];
  expect(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0,
         "cannot reach a process for the stand-ins");
  _process = ::fork();
  expect(_process >= 0, "cannot start a process for the stand-ins");
  if (_process == 0) {
    ::close(ends[0]);
    _channel = ends[1];
    serve();
  }
  ::close(ends[1]);
  _channel = ends[0];
}

// The channel must close before the wait: its end is what stops the child's loop, and waiting
// first would never finish.
StandIns::~StandIns() {
  ::close(_channel);
  ::waitpid(_process, nullptr, 0);
}

void StandIns::settle() {
  const Question tickAndPoll = [](Servers& servers, const std::string&) {
    return pollOnce(servers, true);
  };
  const Question poll = [](Servers& servers, const std::string&) {
    return pollOnce(servers, false);
  };
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  // The ticking request goes once, in the first round, and the later ones only poll, so that a
  // call is one tick however many rounds it takes.
  for (bool busy = exchange(*this, tickAndPoll); busy; busy = exchange(*this, poll)) {
    expect(std::chrono::steady_clock::now() < deadline,
           "the network does not settle: is an address not that of a stand-in?");
    std::this_thread::yield();
  }
}

std::string StandIns::ask(Question question, const std::string& argument) {
  const auto now = [] {
    timespec time{};
    // A thread's processor time stands still while it is blocked, so the wait for the answer is
    // not counted, just the work of sending and receiving.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  const double start = now();
  sendAll(_channel, &question, sizeof question);
  sendText(_channel, argument);
  std::string answer = receiveText(_channel);
  _askingSeconds += now() - start;
  return answer;
}

/// Answers until the program's process closes the channel, and then ends, leaving what it holds
/// to go with it: this copy of the program's process has nothing to tidy away.
void StandIns::serve() {
  const bool ended = guarded([this] {
    for (Question question = nullptr; receiveAll(_channel, &question, sizeof question);) {
      const std::string argument = receiveText(_channel);
      sendText(_channel, question(_servers, argument));
    }
  });
  ::_exit(ended ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace vorla::bench
