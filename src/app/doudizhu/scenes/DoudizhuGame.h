#pragma once

#include "app/lobby/mainmgr/module/VorlaGames.h"

namespace vorla::ddz {

/// The module, its two hall boxes, its sheets, folders and settings, and the objects it keeps.
GameRegistration DoudizhuGame();

}  // namespace vorla::ddz
