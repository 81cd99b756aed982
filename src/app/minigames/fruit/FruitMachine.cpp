/*
 * Registers the two forms of the fruit machine under their own box types; the global registry must
 * exist before the call, as it is dereferenced at once.
 */
#include "app/minigames/fruit/FruitMachine.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachine.h"
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMobile.h"

namespace vorla {

void RegisterFruitMachine() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxFruitMachine>(BOX_TYPE::MB_FRUIT_MACHINE);
  boxes.Register<VorlaMsgBoxFruitMachineMobile>(BOX_TYPE::MB_FRUIT_MACHINE_MOBILE);
}

}  // namespace vorla
