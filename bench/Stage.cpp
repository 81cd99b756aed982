#include "Stage.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopHost.h"
#include "main/Games.h"
#include "main/Opening.h"
#include "main/Options.h"
#include "support/SceneQuery.h"

namespace vorla::bench {
namespace {

constexpr std::uint64_t SEED = 1;

/// The software rasteriser names the threads of its pool so, each with its number.
constexpr std::string_view RASTERISER_THREAD = "llvmpipe-";
constexpr Seconds LONGEST_WAIT = 60;

Settings settingsFor(const StandIns* standIns) {
  Settings settings;
  settings.offline = !standIns;
  if (!standIns) return settings;
  const Servers* servers = &standIns->servers();
  settings.hallHost = test::LOOPBACK;
  settings.VORLA_SERVER_PORT = servers->hall.port();
  settings.updateUrl = servers->web.url();
  settings.signSalt = test::HallPeer::SALT;
  for (const auto& game : servers->games) {
    ReadGameOptions(game->arguments(), BuiltInGames(), settings);
  }
  return settings;
}

std::unique_ptr<host::Host> makeHost() {
  return std::make_unique<host::DesktopHost>(Settings().CORE_VERSION);
}

double millisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What the thread has run so far, to the nanosecond, and how many times it was run, as the
/// scheduler counts them.
struct Run {
  double seconds = 0;
  double times = 0;
};

Run runOf(const std::filesystem::path& thread) {
  std::ifstream counts(thread / "schedstat");
  double nanoseconds = 0;
  double waiting = 0;
  double times = 0;
  if (!(counts >> nanoseconds >> waiting >> times)) return {};
  return {nanoseconds / 1e9, times};
}

}  // namespace

Usage Usage::now() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  Usage now{seconds(usage.ru_utime) + seconds(usage.ru_stime),
            millisecondsOn(CLOCK_MONOTONIC) / 1e3};
  // The pool's threads live as long as the window, and the main thread longer.
  const std::string main = std::to_string(getpid());
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(thread.path() / "comm"), name);
    if (thread.path().filename() == main) {
      const Run run = runOf(thread.path());
      now.mainSeconds = run.seconds;
      now.mainWakes = run.times;
    } else if (name.starts_with(RASTERISER_THREAD)) {
      const Run run = runOf(thread.path());
      now.rasteriserSeconds += run.seconds;
      now.rasteriserWakes += run.times;
    }
  }
  return now;
}

Stage::Stage(const std::string& resourceFolder, const std::string& dataFolder, StandIns* standIns)
    : _standIns(standIns),
      _application({.resourceFolder = resourceFolder, .writableFolder = dataFolder, .seed = SEED},
                   settingsFor(standIns), makeHost, BuiltInGames()),
      _window(OpenWindowOnFirstScreen({.title = "Vorla", .size = DESIGN_RESOLUTION},
                                      [this] { _application.Start(); })) {}

Usage Stage::usage() const {
  Usage used = Usage::now();
  used.askingSeconds = _standIns ? _standIns->askingSeconds() : 0;
  used.watchingSeconds = _watchingSeconds;
  used.cpuSeconds -= used.askingSeconds + used.watchingSeconds;
  used.mainSeconds -= used.askingSeconds + used.watchingSeconds;
  return used;
}

void Stage::pace(bool paced) {
  _paced = paced;
  _nextFrame = std::chrono::steady_clock::now();
}

void Stage::advance(Seconds duration) {
  for (auto frames = framesIn(duration); frames > 0; --frames) {
    runFrame();
  }
}

void Stage::advanceUntil(const std::function<bool()>& condition) {
  const auto met = [&] {
    const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const bool result = condition();
    _watchingSeconds += (millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start) / 1e3;
    return result;
  };
  for (auto frames = framesIn(LONGEST_WAIT); !met(); --frames) {
    if (frames == 0) throw Fault("the replay is stuck at:\n" + test::showingText());
    runFrame();
  }
}

void Stage::press(KeyCode key) {
  runFrame([key] {
    G_Input->pressKey(key);
    G_Input->releaseKey(key);
  });
}

void Stage::tap(Vec2 world) {
  runFrame([world] { G_Input->tap(world); });
}

void Stage::runFrame(const std::function<void()>& input) {
  if (_standIns) _standIns->settle();
  _window->deliverEvents();
  const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  const double wallStart = millisecondsOn(CLOCK_MONOTONIC);
  if (input) input();
  G_Director->step();
  const bool drawn = G_Director->takeDrawRequest() && ++_drawRequests % _drawPeriod == 0;
  if (drawn) G_Display->draw();
  const DrawStats stats = G_Display->stats();
  const double milliseconds = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
  if (drawn) G_Display->present();
  _frames.push_back({milliseconds, millisecondsOn(CLOCK_MONOTONIC) - wallStart, drawn,
                     stats.drawCalls, stats.textureBytes, drawn ? stats.drawnPixels : 0,
                     drawn ? stats.filledPixels : 0});
  if (!_paced) return;
  _nextFrame += std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
  _nextFrame =
      std::max(_nextFrame, std::chrono::steady_clock::now() - std::chrono::milliseconds(500));
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace vorla::bench
