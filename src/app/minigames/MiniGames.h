#pragma once

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla {

/// The two small games that are played in boxes over the lobby: the fruit machine, for its
/// installed pack, and the fisherman.
GameRegistration MiniGames();

}  // namespace vorla
