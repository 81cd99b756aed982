/*
 * Runs one program of the family from its arguments to its exit code. HallProgram and ShellProgram
 * describe what differs between them. RunProgram makes the games, reads the options with them, and
 * either prints a text or hands both to Play, which prepares the folders and the log before the
 * application and the window. Exceptions from these steps end in one handler.
 */
#include "main/Program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/doudizhu/scenes/DoudizhuGame.h"
#include "app/doudizhu/standalone/ShellGame.h"
#include "engine/core/Log.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "host/desktop/DesktopHost.h"
#include "main/Application.h"
#include "main/Games.h"
#include "main/Opening.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, and below its prefix in an installation.
std::string FindResourceFolder() {
  // The link names the running binary, so the search does not depend on the current folder. For
  // /usr/bin/vorla it tries /usr/bin, then /usr/share/vorla.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {programFolder, programFolder.parent_path() / "share/vorla"}) {
    if (fs::is_directory(folder / "res/share")) return folder;
  }
  throw Fault("the resources are missing: there is no folder res beside the program");
}

std::string PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  // A folder that already exists is no error.
  fs::create_directories(folder, error);
  expect(!error, "cannot make the data folder " + folder.string() + ": " + error.message());
  // canonical needs an existing path, so it follows the creation; it makes the path absolute and
  // resolves links.
  return fs::canonical(folder);
}

void Play(const Program& program, std::vector<GameRegistration> games, const Options& options) {
  const EngineOptions engine{.resourceFolder = FindResourceFolder(),
                             .writableFolder = PrepareDataFolder(options.dataFolder),
                             .seed = options.seed};
  openLogFile(engine.writableFolder + '/' + program.identity.name + ".log");
  if (options.settings.DEBUG > 0) setConsoleLogLevel(LogLevel::Debug);

  // Called inside the Application constructor, while options is still alive.
  const auto makeHost = [&options] {
    return std::make_unique<host::DesktopHost>(options.settings.CORE_VERSION);
  };
  // Declared before the window, so the window is destroyed first, while the engine still stands.
  Application application(engine, options.settings, makeHost, std::move(games));
  const auto window = OpenWindowOnFirstScreen({.title = program.identity.title,
                                               .size = options.windowSize,
                                               .fullscreen = options.fullscreen,
                                               .cacheFolder = options.cacheFolder},
                                              [&] { program.start(application); });
  runMainLoop(*window);
}

}  // namespace

Program HallProgram() {
  return {.games = BuiltInGames, .start = [](Application& application) { application.Start(); }};
}

// Without hall servers, ReadOptions also skips CompleteServers, so a missing address does not
// switch offline on.
Program ShellProgram() {
  return {.identity = {.name = "vorla-doudizhu",
                       .title = "Vorla 斗地主",
                       .description =
                           "Doudizhu (斗地主) as an app of its own, for televisions and phones.",
                       .hallServers = false},
          .games =
              [] {
                return std::vector{ddz::DoudizhuGame(), ddz::ShellGame()};
              },
          .start = [](Application& /*application*/) { ddz::StartShell(); }};
}

int RunProgram(const Program& program, int argc, char** argv) {
  try {
    // Made before the options are read, since the games bring options of their own.
    std::vector<GameRegistration> games = program.games();
    // argv + 1 leaves out the program's name.
    const auto request =
        ReadOptions(std::vector<std::string>(argv + 1, argv + argc), games, program.identity);
    if (const auto* printout = std::get_if<Printout>(&request)) {
      std::fputs(printout->text.c_str(), stdout);
    } else {
      Play(program, std::move(games), std::get<Options>(request));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", program.identity.name.c_str(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace vorla
