#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "host/desktop/DesktopHost.h"
#include "main/Application.h"
#include "main/Games.h"
#include "main/Options.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, and below its prefix in an installation.
std::string FindResourceFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {programFolder, programFolder.parent_path() / "share/vorla"}) {
    if (fs::is_directory(folder / "res/share")) return folder;
  }
  throw Fault("the resources are missing: there is no folder res beside the program");
}

std::string PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  expect(!error, "cannot make the data folder " + folder.string() + ": " + error.message());
  return fs::canonical(folder);
}

void Play(const Options& options) {
  const EngineOptions engine{.resourceFolder = FindResourceFolder(),
                             .writableFolder = PrepareDataFolder(options.dataFolder),
                             .seed = options.seed};
  openLogFile(engine.writableFolder + "/vorla.log");
  if (options.settings.DEBUG > 0) setConsoleLogLevel(LogLevel::Debug);

  const auto makeHost = [&options] {
    return std::make_unique<host::DesktopHost>(options.settings.CORE_VERSION);
  };
  Application application(engine, options.settings, makeHost, BuiltInGames());
  Window window({.title = "Vorla",
                 .size = options.windowSize,
                 .fullscreen = options.fullscreen,
                 .cacheFolder = options.cacheFolder});
  application.Start();
  runMainLoop(window);
}

}  // namespace
}  // namespace vorla

int main(int argc, char** argv) {
  try {
    const auto request = vorla::ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* printout = std::get_if<vorla::Printout>(&request)) {
      std::fputs(printout->text.c_str(), stdout);
    } else {
      vorla::Play(std::get<vorla::Options>(request));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "vorla: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
