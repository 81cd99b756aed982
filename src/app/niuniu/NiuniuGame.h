#pragma once

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla::nn {

/// Hundred-player Niuniu: entered by its class path from the game list, on the hall connection.
GameRegistration NiuniuGame();

}  // namespace vorla::nn
