#pragma once

#include <span>
#include <string>
#include <variant>

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "engine/core/Geometry.h"

namespace vorla {

/// What tells one program of the family from another.
struct ProgramIdentity {
  /// The command, and the name of its folders below the user's: its settings and its data are
  /// its own.
  std::string name = "vorla";
  std::string title = "Vorla";
  std::string description = "A card-game hall for televisions and phones.";

  /// Whether it speaks to the hall's servers, and so has their options.
  bool hallServers = true;
};

/// What the command line and the settings file ask for.
struct Options {
  Settings settings;
  std::string dataFolder;
  /// What may be made again: under the data folder where one is named, else the user's cache.
  std::string cacheFolder;
  Size windowSize{1280, 720};
  bool fullscreen = false;
  std::optional<std::uint64_t> seed;
};

/// The help or the version was asked for; the program prints it and ends.
struct Printout {
  std::string text;
};

/// `arguments` come without the program's name, and hold over the settings file. A mistake in
/// either is a fault with one line for the user.
std::variant<Options, Printout> ReadOptions(std::span<const std::string> arguments);

/// The same, with the options of these games beside the program's own.
std::variant<Options, Printout> ReadOptions(std::span<const std::string> arguments,
                                            std::span<const GameRegistration> games,
                                            const ProgramIdentity& program = {});

/// Only the games' options, into settings made elsewhere.
void ReadGameOptions(std::span<const std::string> arguments,
                     std::span<const GameRegistration> games, Settings& settings);

}  // namespace vorla
