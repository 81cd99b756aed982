/*
 * Registers nothing: the function is empty and changes no state.
 */
#include "app/lobby/minigames/fruit/FruitMachine.h"

namespace vorla {

void RegisterFruitMachine() {}

}  // namespace vorla
