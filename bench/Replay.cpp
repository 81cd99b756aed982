// Replays the hall and prints what it measures, one "name value" to a line.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <malloc.h>

#include "Player.h"
#include "Tables.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/window/MainLoop.h"
#include "support/SceneQuery.h"

namespace vorla::bench {
namespace {

using Frames = std::vector<FrameCost>;

constexpr std::string_view LOBBY_BUTTONS[] = {"Button_info",    "Button_shop",     "Button_podium",
                                              "Button_rank",    "Button_activity", "Button_mail",
                                              "Button_service", "Button_setting"};
constexpr Seconds IDLE_TIME = 20;

/// The stand-in hall greets with notices, which scroll for about this long.
constexpr Seconds TICKER_TIME = 25;
constexpr Seconds SETTLING_TIME = 2;
constexpr double MEGABYTE = 1 << 20;

/// The first games still meet cards, sounds and endings for the first time.
constexpr int WARMING_GAMES = 5;
constexpr int MEASURED_GAMES = 20;
/// Growth is told from the medians of so many games at either end, so that one game that happens
/// to hold a picture more or less does not decide it.
constexpr int GAMES_AT_EACH_END = 5;
constexpr int LONG_RUN_DRAW_PERIOD = 60;

/// How long a screen that shows by itself is watched, in real time.
constexpr Seconds WATCHING_TIME = 10;

void announce(std::string_view moment) {
  fmt::print("{}\n", moment);
  std::fflush(stdout);
}

void report(std::string_view name, double value) {
  announce(fmt::format("{} {:.3f}", name, value));
}

/// A line of the process's status, such as "VmRSS:".
double memoryMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

/// Memory of the program's own, back in the lobby after a game: without the pages of libraries,
/// which come and go with the code that runs, and the bytes that are allocated, which do not
/// depend on when the allocator gives its free room back.
struct Holding {
  double anonymousMegabytes = 0;
  double heapMegabytes = 0;
};

Holding holding() {
  const struct mallinfo2 heap = mallinfo2();
  return {memoryMegabytes("RssAnon:"), static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE};
}

/// The median of the last games less that of the first.
double growthOf(std::vector<Holding> games, double Holding::*field) {
  const auto medianOf = [field](std::span<Holding> some) {
    std::ranges::sort(some, {}, field);
    return some[some.size() / 2].*field;
  };
  const std::span all(games);
  return medianOf(all.last(GAMES_AT_EACH_END)) - medianOf(all.first(GAMES_AT_EACH_END));
}

double drawnCount(const Frames& frames) {
  return static_cast<double>(std::ranges::count_if(frames, &FrameCost::drawn));
}

template <class Value>
double greatest(const Frames& frames, Value FrameCost::*field) {
  return static_cast<double>(std::ranges::max(frames, {}, field).*field);
}

/// Over the frames that were drawn: the rest cost next to nothing, and would flatter the figure.
void reportWork(std::string_view scene, Frames frames) {
  report(fmt::format("{}_worst_ms", scene), greatest(frames, &FrameCost::milliseconds));
  report(fmt::format("{}_worst_wall_ms", scene), greatest(frames, &FrameCost::wallMilliseconds));
  report(fmt::format("{}_texture_mb", scene),
         greatest(frames, &FrameCost::textureBytes) / MEGABYTE);
  std::erase_if(frames, [](const FrameCost& frame) { return !frame.drawn; });
  std::ranges::sort(frames, {}, &FrameCost::milliseconds);
  report(fmt::format("{}_median_ms", scene), frames.at(frames.size() / 2).milliseconds);
  report(fmt::format("{}_p99_ms", scene), frames.at(frames.size() * 99 / 100).milliseconds);
  // What the rasteriser's pool must fill in time, told apart from the waits of a busy machine.
  const Size window = G_Director->windowSize();
  std::erase_if(frames, [&window](const FrameCost& frame) {
    return static_cast<double>(frame.drawnPixels) < window.width * window.height;
  });
  std::ranges::sort(frames, {}, &FrameCost::wallMilliseconds);
  report(fmt::format("{}_whole_wall_ms", scene),
         frames.empty() ? 0 : frames[frames.size() / 2].wallMilliseconds);
}

/// What a player pays while `play` runs in real time: the processor time of the whole process,
/// the rasteriser's threads too, per second by the clock; with the frames drawn, and how much of
/// the window each drew anew.
void reportPaced(Stage& stage, const std::function<void()>& play) {
  stage.takeFrames();
  stage.pace(true);
  const Usage start = stage.usage();
  play();
  const Usage used = stage.usage() - start;
  stage.pace(false);
  const Frames frames = stage.takeFrames();
  const double drawn = drawnCount(frames);
  double pixels = 0;
  double filled = 0;
  for (const FrameCost& frame : frames) {
    pixels += static_cast<double>(frame.drawnPixels);
    filled += static_cast<double>(frame.filledPixels);
  }
  const Size window = G_Director->windowSize();
  report("cpu_percent", 100 * used.cpuSeconds / used.wallSeconds);
  report("main_percent", 100 * used.mainSeconds / used.wallSeconds);
  report("rasteriser_percent", 100 * used.rasteriserSeconds / used.wallSeconds);
  report("asking_percent", 100 * used.askingSeconds / used.wallSeconds);
  report("watching_percent", 100 * used.watchingSeconds / used.wallSeconds);
  report("frames_per_second", drawn / used.wallSeconds);
  report("drawn_percent", drawn > 0 ? 100 * pixels / drawn / (window.width * window.height) : 0);
  report("fills_per_pixel", pixels > 0 ? filled / pixels : 0);
  report("main_wakes_per_frame", drawn > 0 ? used.mainWakes / drawn : 0);
  report("rasteriser_wakes_per_frame", drawn > 0 ? used.rasteriserWakes / drawn : 0);
  const FrameCost& worst = std::ranges::max(frames, {}, &FrameCost::wallMilliseconds);
  report("worst_wall_ms", worst.wallMilliseconds);
  report("worst_step_ms", worst.stepMilliseconds);
  report("worst_draw_ms", worst.drawMilliseconds);
  report("worst_present_ms", worst.presentMilliseconds);
  report("most_draw_calls", greatest(frames, &FrameCost::drawCalls));
}

void watch(Stage& stage) {
  reportPaced(stage, [&stage] { stage.advance(WATCHING_TIME); });
}

/// Online, where the lobby offers the shop, the first Down moves the focus onto its button.
/// Offline the lobby has no shop, and the focus would enter its menu at the settings.
void focusTheShop(Stage& stage) {
  enterLobby(stage);
  stage.press(KeyCode::Down);
  stage.advance(SETTLING_TIME);
}

struct PacedScreen {
  /// Offline without any; else against the stand-in hall, and the games' stand-ins if played.
  std::optional<Servers::Games> servers;
  void (*play)(Stage&);
};

/// The screens that a player watches or plays in real time. A game adds the way to its table.
const std::map<std::string_view, PacedScreen>& pacedScreens() {
  static const std::map<std::string_view, PacedScreen> screens{
      {"lobby",
       {.play =
            [](Stage& stage) {
              enterLobby(stage);
              stage.advance(SETTLING_TIME);
              watch(stage);
            }}},
      {"focus",
       {.servers = Servers::Games::None,
        .play =
            [](Stage& stage) {
              focusTheShop(stage);
              watch(stage);
            }}},
      {"shop",
       {.servers = Servers::Games::None,
        .play =
            [](Stage& stage) {
              focusTheShop(stage);
              stage.press(KeyCode::Enter);
              stage.advance(SETTLING_TIME);
              watch(stage);
            }}},
      {"doudizhu",
       {.play =
            [](Stage& stage) {
              enterLobby(stage);
              reportPaced(stage, [&stage] {
                sitDown(stage);
                playToTheEnd(stage);
              });
            }}},
      {"holdem",
       {.servers = Servers::Games::Played,
        .play =
            [](Stage& stage) {
              enterLobby(stage);
              sitAtHoldem(stage);
              reportPaced(stage, [&stage] { playHoldemHand(stage); });
            }}},
      {"niuniu",
       {.servers = Servers::Games::Played,
        .play =
            [](Stage& stage) {
              enterLobby(stage);
              sitAtNiuniu(stage);
              std::size_t chips = 0;
              reportPaced(stage, [&] { chips = playNiuniuRound(stage); });
              report("most_chips", static_cast<double>(chips));
            }}},
  };
  return screens;
}

Frames framesOfDoingNothing(Stage& stage) {
  stage.advance(SETTLING_TIME);
  stage.takeFrames();
  stage.advance(IDLE_TIME);
  return stage.takeFrames();
}

/// In real time, under the program's own main loop.
void measureStart(Stage& stage) {
  stage.advance(FRAME_TIME);
  announce("first_picture");
  const auto watching = G_Scheduler->everyFrame([] {
    if (test::showing("List_rooms")) G_Director->end();
  });
  runMainLoop(stage.window());
  announce("lobby");
}

void measureLobby(Stage& stage) {
  enterLobby(stage);
  stage.advance(TICKER_TIME);
  const Frames idle = framesOfDoingNothing(stage);
  report("idle_lobby_drawn_share", drawnCount(idle) / static_cast<double>(idle.size()));

  for (const std::string_view button : LOBBY_BUTTONS) {
    visit(stage, button);
  }
  reportWork("lobby", stage.takeFrames());
}

void measureStillness(Stage& stage) {
  enterLobby(stage);
  stage.tap(test::showing("Button_setting")->worldBox().center());
  report("still_frames_drawn", drawnCount(framesOfDoingNothing(stage)));
  stage.press(KeyCode::Back);
  report("key_frames_late", stage.takeFrames().front().drawn ? 0 : 1);
}

void measureGame(Stage& stage) {
  enterLobby(stage);
  stage.takeFrames();
  sitDown(stage);
  Frames frames = stage.takeFrames();
  report("full_hand_draw_calls", frames.back().drawCalls);
  playToTheEnd(stage);
  std::ranges::copy(stage.takeFrames(), std::back_inserter(frames));
  report("most_draw_calls", greatest(frames, &FrameCost::drawCalls));
  reportWork("game", std::move(frames));
  report("peak_memory_mb", memoryMegabytes("VmHWM:"));
}

/// What is held after each game.
std::vector<Holding> playGames(Stage& stage, int games) {
  std::vector<Holding> held;
  for (; games > 0; --games) {
    sitDown(stage);
    playToTheEnd(stage);
    // Every frame that is asked for is drawn here, as in the program, which lets go of pictures
    // as it draws.
    stage.drawEvery(1);
    stage.advance(SETTLING_TIME);
    stage.drawEvery(LONG_RUN_DRAW_PERIOD);
    stage.takeFrames();
    held.push_back(holding());
  }
  return held;
}

void measureGrowth(Stage& stage) {
  stage.drawEvery(LONG_RUN_DRAW_PERIOD);
  enterLobby(stage);
  playGames(stage, WARMING_GAMES);
  const std::vector<Holding> held = playGames(stage, MEASURED_GAMES);
  report("growth_mb", growthOf(held, &Holding::anonymousMegabytes));
  report("heap_growth_mb", growthOf(held, &Holding::heapMegabytes));
}

}  // namespace
}  // namespace vorla::bench

int main(int argc, char** argv) {
  using namespace vorla::bench;
  const std::map<std::string_view, void (*)(Stage&)> runs{{"start", measureStart},
                                                          {"lobby", measureLobby},
                                                          {"still", measureStillness},
                                                          {"game", measureGame},
                                                          {"growth", measureGrowth}};
  if (argc == 2 && std::string_view(argv[1]) == "paced") {
    for (const auto& [screen, measure] : pacedScreens()) {
      fmt::print("{}\n", screen);
    }
    return EXIT_SUCCESS;
  }
  if (argc == 5 && std::string_view(argv[1]) == "paced" && pacedScreens().contains(argv[2])) {
    const PacedScreen& screen = pacedScreens().at(argv[2]);
    const auto standIns = screen.servers ? std::make_unique<StandIns>(*screen.servers) : nullptr;
    Stage stage(argv[3], argv[4], standIns.get());
    screen.play(stage);
    return EXIT_SUCCESS;
  }
  if (argc != 4 || !runs.contains(argv[1])) {
    fmt::print(stderr,
               "usage: bench_replay start|lobby|still|game|growth BUILD_FOLDER DATA_FOLDER\n"
               "       bench_replay paced [SCREEN BUILD_FOLDER DATA_FOLDER]\n");
    return EXIT_FAILURE;
  }
  // Offline, the lobby has few of its boxes.
  const auto standIns = std::string_view(argv[1]) == "lobby"
                            ? std::make_unique<StandIns>(Servers::Games::None)
                            : nullptr;
  Stage stage(argv[2], argv[3], standIns.get());
  runs.at(argv[1])(stage);
}
