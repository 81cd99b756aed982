/*
 * Registers the four boxes that accompany the fruit machine, each under its own type, separately
 * from the machine itself. The global registry must exist by then, and these types can be opened
 * by key once the call has been made.
 */
#include "app/minigames/fruit/FruitMachineBoxes.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineHelp.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineLimit.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMenu.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMerge.h"

namespace vorla {

void RegisterFruitMachineBoxes() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxFruitMachineMenu>(BOX_TYPE::MB_FRUIT_MACHINE_MENU);
  boxes.Register<VorlaMsgBoxFruitMachineHelp>(BOX_TYPE::MB_FRUIT_MACHINE_HELP);
  boxes.Register<VorlaMsgBoxFruitMachineLimit>(BOX_TYPE::MB_FRUIT_MACHINE_LIMIT);
  boxes.Register<VorlaMsgBoxFruitMachineMerge>(BOX_TYPE::MB_FRUIT_MACHINE_MERGE);
}

}  // namespace vorla
