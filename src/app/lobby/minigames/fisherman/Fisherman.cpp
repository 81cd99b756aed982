#include "app/lobby/minigames/fisherman/Fisherman.h"

namespace vorla {

void RegisterFisherman() {}

}  // namespace vorla
