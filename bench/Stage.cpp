/*
 * Runs the program frame by frame under a script and records what each frame cost. Key presses,
 * taps and waits go through runFrame, which steps the scene, draws if asked, and adds one
 * FrameCost to _frames. The work that the replay does for itself, such as testing a condition or
 * reading the kernel's counts, is gathered in _watchingSeconds, which usage takes off the
 * process's figures. Callers that want real time switch pace on; otherwise frames follow one
 * another without a pause.
 */
#include "Stage.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <cxxabi.h>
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
// Counted in frames by advanceUntil, so without pacing the wait may be far shorter by the clock.
constexpr Seconds LONGEST_WAIT = 60;
/// A frame slower than this by the clock is told on the error stream, with what showed.
constexpr double SLOW_MILLISECONDS = 40;

/// The game's own kinds of node that show, as the boxes and the table's views, by name.
std::string screenShowing() {
  std::set<std::string> kinds;
  for (const auto& node : test::showingNodes()) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it; kind is only a
    // view into it and may not outlive name.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    const std::string_view kind = status == 0 ? name.get() : typeid(*node).name();
    if (kind.starts_with("vorla::ddz::") || kind.starts_with("vorla::nn::") ||
        kind.find("Vorla") != std::string_view::npos) {
      // Cuts off the namespaces: vorla::ddz::TurnBoard becomes TurnBoard. In a name without a
      // colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
      kinds.emplace(kind.substr(kind.rfind(':') + 1));
    }
  }
  std::string text;
  for (const std::string& kind : kinds) {
    text += (text.empty() ? "" : " ") + kind;
  }
  return text;
}

void tellSlow(const FrameCost& frame) {
  fmt::print(
      stderr,
      "slow frame at {:.2f} s ({:.3f} by the monotonic clock): {:.1f} ms (step {:.1f}, "
      "draw {:.1f}, present {:.1f}; main thread {:.1f} running, {:.1f} ready while others "
      "ran; from the disk {} pages, {:.0f} KB read and {:.0f} KB written), {:.1f} Mpx drawn, "
      "{} calls, {} textures made; showing {}\n",
      frame.atSeconds, frame.startSeconds, frame.wallMilliseconds, frame.stepMilliseconds,
      frame.drawMilliseconds, frame.presentMilliseconds, frame.milliseconds,
      frame.readyMilliseconds, frame.pagesRead, frame.kilobytesRead, frame.kilobytesWritten,
      static_cast<double>(frame.drawnPixels) / 1e6, frame.drawCalls, frame.texturesMade,
      screenShowing());
}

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

/// What the thread has run so far, to the nanosecond, how long it waited, ready, while others ran,
/// and how many times it was run, as the scheduler counts them.
struct Run {
  double seconds = 0;
  double times = 0;
  double readySeconds = 0;
};

Run runOf(const std::filesystem::path& thread) {
  std::ifstream counts(thread / "schedstat");
  double nanoseconds = 0;
  double waiting = 0;
  double times = 0;
  // The kernel gives running time, waiting time and number of runs in that order, while Run holds
  // the waiting time last: 2500000000 40000000 1200 becomes 2.5 s, 1200 times and 0.04 s. If the
  // counts cannot be read, as for a thread that has ended, all three are zero.
  if (!(counts >> nanoseconds >> waiting >> times)) return {};
  return {nanoseconds / 1e9, times, waiting / 1e9};
}

/// What the main thread waited for the disk for: the pages of mapped files that it touched, as
/// of a typeface, and the bytes that its reads and writes took from or gave to the disk, as of a
/// layout or the log, when other programs' work had pushed them out of memory.
struct DiskWork {
  long pages = 0;
  double bytesRead = 0;
  double bytesWritten = 0;
};

DiskWork diskWork() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  DiskWork work{.pages = usage.ru_majflt};
  std::ifstream counts("/proc/thread-self/io");
  // Whole words are compared, so that cancelled_write_bytes: is not taken for write_bytes:. Both
  // RUSAGE_THREAD and thread-self mean the calling thread, so the figures are the main thread's
  // only if it makes the call.
  for (std::string field; counts >> field;) {
    if (field == "read_bytes:") counts >> work.bytesRead;
    if (field == "write_bytes:") counts >> work.bytesWritten;
  }
  return work;
}

/// Of the main thread.
double readyMilliseconds() {
  // On Linux the main thread's id is the process's id. The path is built once, as runFrame asks
  // for it twice a frame.
  static const std::filesystem::path main =
      std::filesystem::path("/proc/self/task") / std::to_string(getpid());
  return runOf(main).readySeconds * 1e3;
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
                                      [this] { _application.Start(); })),
      _startMilliseconds(millisecondsOn(CLOCK_MONOTONIC)) {}

Usage Stage::usage() const {
  Usage used = Usage::now();
  used.askingSeconds = _standIns ? _standIns->askingSeconds() : 0;
  used.watchingSeconds = _watchingSeconds;
  // The work of asking and watching is charged to the main thread, so it comes off both figures:
  // 10 s for the process, with 1 s asking and 0.5 s watching, leaves 8.5 s.
  used.cpuSeconds -= used.askingSeconds + used.watchingSeconds;
  used.mainSeconds -= used.askingSeconds + used.watchingSeconds;
  return used;
}

void Stage::pace(bool paced) {
  _paced = paced;
  // Starts the timetable afresh, so that time spent unpaced is not caught up by a burst of frames.
  _nextFrame = std::chrono::steady_clock::now();
}

void Stage::advance(Seconds duration) {
  for (auto frames = framesIn(duration); frames > 0; --frames) {
    runFrame();
  }
}

bool Stage::looks(const std::function<bool()>& condition) {
  const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  const bool result = condition();
  _watchingSeconds += (millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start) / 1e3;
  return result;
}

void Stage::advanceUntil(const std::function<bool()>& condition) {
  // The condition is tested before each frame and once more after the last, so one that holds
  // already costs no frame.
  for (auto frames = framesIn(LONGEST_WAIT); !looks(condition); --frames) {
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
  const double counted = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  const double ready = readyMilliseconds();
  const DiskWork disk = diskWork();
  const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  _watchingSeconds += (start - counted) / 1e3;
  const double wallStart = millisecondsOn(CLOCK_MONOTONIC);
  if (input) input();
  G_Director->step();
  const double stepped = millisecondsOn(CLOCK_MONOTONIC);
  // The counter moves only when a draw was asked for: with a period of 60, requests 1 to 59 are
  // passed over and the 60th is drawn.
  const bool drawn = G_Director->takeDrawRequest() && ++_drawRequests % _drawPeriod == 0;
  if (drawn) G_Display->draw();
  const DrawStats stats = G_Display->stats();
  // Taken before present, so the frame's processor time leaves out the presenting, which
  // wallMilliseconds includes.
  const double milliseconds = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
  const double handed = millisecondsOn(CLOCK_MONOTONIC);
  if (drawn) G_Display->present();
  const double shown = millisecondsOn(CLOCK_MONOTONIC);
  // Reading the scheduler's counts is the replay's own work, as watching the scene is.
  const double counting = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  const double readyAfter = readyMilliseconds();
  const DiskWork diskAfter = diskWork();
  _watchingSeconds += (millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - counting) / 1e3;
  _frames.push_back(
      {.milliseconds = milliseconds,
       .wallMilliseconds = shown - wallStart,
       .drawn = drawn,
       .drawCalls = stats.drawCalls,
       .textureBytes = stats.textureBytes,
       .drawnPixels = drawn ? stats.drawnPixels : 0,
       .filledPixels = drawn ? stats.filledPixels : 0,
       .stepMilliseconds = stepped - wallStart,
       .drawMilliseconds = handed - stepped,
       .presentMilliseconds = shown - handed,
       .texturesMade = stats.texturesMade - std::exchange(_texturesMade, stats.texturesMade),
       .atSeconds = (wallStart - _startMilliseconds) / 1e3,
       .startSeconds = wallStart / 1e3,
       .readyMilliseconds = readyAfter - ready,
       .pagesRead = diskAfter.pages - disk.pages,
       .kilobytesRead = (diskAfter.bytesRead - disk.bytesRead) / 1024,
       .kilobytesWritten = (diskAfter.bytesWritten - disk.bytesWritten) / 1024});
  // Must follow the push_back, since the frame told of is the last in _frames. Listing what shows
  // goes through looks, so its processor time counts as watching; the result is of no use here.
  if (_paced && _frames.back().wallMilliseconds > SLOW_MILLISECONDS) {
    looks([this] {
      tellSlow(_frames.back());
      return true;
    });
  }
  if (!_paced) return;
  _nextFrame += std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
  // A late frame is made up by shortening later sleeps, but by no more than half a second: after a
  // stall of 2 s the next frame counts as due 0.5 s ago, sleep_until returns at once, and the rest
  // of the delay is dropped.
  _nextFrame =
      std::max(_nextFrame, std::chrono::steady_clock::now() - std::chrono::milliseconds(500));
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace vorla::bench
