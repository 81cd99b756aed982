/*
 * Registers nothing: the call from RegisterMiniGames has no effect.
 */
#include "app/lobby/minigames/fruit/FruitMachineBoxes.h"

namespace vorla {

void RegisterFruitMachineBoxes() {}

}  // namespace vorla
