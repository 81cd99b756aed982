// vorla_stand_in PROGRAM [OPTION...]: runs the hall, or the stand-alone Doudizhu, against the
// stand-in servers until it ends.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Fault.h"
#include "peers/GamePeers.h"
#include "peers/HallPeer.h"
#include "peers/WebPeer.h"
#include "peers/doudizhu/DoudizhuPeer.h"
#include "peers/shell/ShellBackEnd.h"

namespace vorla::test {
namespace {

// The serving loop sleeps this long between rounds of ticks, so peers that count ticks see a
// little fewer than 62 of them a second.
constexpr std::chrono::milliseconds POLL_INTERVAL{16};

// Takes the command by value because posix_spawn wants writable char pointers; they point into
// these strings, which must stay alive until the call returns. There is no search of PATH, so the
// program has to be given as a path.
pid_t spawn(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) {
    arguments.push_back(argument.data());
  }
  arguments.push_back(nullptr);

  pid_t child = 0;
  // posix_spawn returns the error number instead of setting errno, hence strerror on the result.
  const int error = posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
  expect(error == 0, fmt::format("cannot start {}: {}", command[0], std::strerror(error)));
  return child;
}

int serveUntilExit(pid_t child, const std::vector<Peer*>& peers) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, which leaves this thread free to
  // serve the peers.
  while (waitpid(child, &status, WNOHANG) == 0) {
    for (Peer* peer : peers) {
      peer->tick();
      guarded([&] { peer->poll(); });
    }
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
  // A child ended by a signal has no exit status of its own and counts as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

/// The stand-alone Doudizhu speaks only to its director, its account back end and the Doudizhu
/// server.
int runShell(std::vector<std::string> command) {
  WebPeer web;
  DoudizhuPeer doudizhu;
  // The web peer's handlers point back to this object, so it has to live until serving ends.
  const ShellBackEnd backEnd(web, doudizhu);
  const auto arguments = backEnd.arguments();
  command.insert(command.end(), arguments.begin(), arguments.end());
  command.insert(command.end(), {"--ddz-bind-password", DoudizhuPeer::PASSWORD});
  return serveUntilExit(spawn(std::move(command)), {&web, &doudizhu});
}

bool isShell(const std::string& program) {
  return program.ends_with("vorla-doudizhu");
}

int run(std::vector<std::string> command) {
  expect(!command.empty(), "usage: vorla_stand_in PROGRAM [OPTION...]");
  if (isShell(command.front())) return runShell(std::move(command));
  HallPeer hall;
  WebPeer web;
  const auto games = MakeGamePeers(hall, GamePeers::Use::Program);
  command.insert(command.end(),
                 {"--hall-host", LOOPBACK, "--hall-port", std::to_string(hall.port()),
                  "--update-url", web.url(), "--sign-salt", HallPeer::SALT});
  std::vector<Peer*> peers{&hall, &web};
  for (const auto& game : games) {
    const auto arguments = game->arguments();
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The games own these peers and the list only borrows them; a game without a server of its
    // own, such as the mini-games, adds none.
    const auto own = game->peers();
    peers.insert(peers.end(), own.begin(), own.end());
  }
  return serveUntilExit(spawn(std::move(command)), peers);
}

}  // namespace
}  // namespace vorla::test

int main(int argc, char** argv) {
  // Stays a failure unless run returns a status.
  int status = EXIT_FAILURE;
  vorla::guarded([&] { status = vorla::test::run({argv + 1, argv + argc}); });
  return status;
}
