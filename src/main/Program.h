#pragma once

#include <functional>
#include <vector>

#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "main/Options.h"

namespace vorla {

class Application;

/// One program of the family, and what it shows first.
struct Program {
  ProgramIdentity identity;
  std::function<std::vector<GameRegistration>()> games;
  std::function<void(Application& application)> start;
};

/// The card-game hall.
Program HallProgram();

/// Doudizhu as an app of its own, with settings and data apart from the hall's.
Program ShellProgram();

/// Reads the options, makes the folders, the log, the application and the window, and plays until
/// the window closes or the game ends. What prevents a start is told on one line.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace vorla
