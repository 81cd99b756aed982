#pragma once

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla::dz {

/// Hold'em: entered by its class path from the game list, with its own pack of resources.
GameRegistration DezhouGame();

}  // namespace vorla::dz
