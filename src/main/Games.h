#pragma once

#include <vector>

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla {

/// The games of this build, one line a game in Games.cpp.
std::vector<GameRegistration> BuiltInGames();

}  // namespace vorla
