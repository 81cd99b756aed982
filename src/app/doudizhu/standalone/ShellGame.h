#pragma once

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla::ddz {

/// The stand-alone shell as a program: its lines of the options, and, for the whole run, its
/// objects and the application object that its scenes ask to move on.
GameRegistration ShellGame();

/// Shows the partner splash, from which the loading scene and the shell's hall follow.
void StartShell();

}  // namespace vorla::ddz
