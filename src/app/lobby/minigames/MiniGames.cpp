/*
 * Gathers the registrations of the small games, so that a single call at startup covers them.
 */
#include "app/lobby/minigames/MiniGames.h"

#include "app/lobby/minigames/fisherman/Fisherman.h"
#include "app/lobby/minigames/fruit/FruitMachine.h"
#include "app/lobby/minigames/fruit/FruitMachineBoxes.h"

namespace vorla {

void RegisterMiniGames() {
  RegisterFruitMachine();
  RegisterFruitMachineBoxes();
  RegisterFisherman();
}

}  // namespace vorla
