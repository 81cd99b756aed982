/*
 * Ties the fisherman game's box types to the classes that implement them, in the shared box
 * registry. G_VorlaMsgBoxDefine must therefore exist before the call.
 */
#include "app/lobby/minigames/fisherman/Fisherman.h"

#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/minigames/fisherman/VorlaMsgBoxFishermanLogout.h"
#include "app/lobby/minigames/fisherman/VorlaMsgBoxFishermanMenu.h"
#include "app/lobby/minigames/fisherman/VorlaMsgBoxFishermanResults.h"
#include "app/lobby/minigames/fisherman/VorlaMsgBoxVorlaFisherman.h"

namespace vorla {

void RegisterFisherman() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  // The template argument picks the class, so each type must stay paired with its own box.
  boxes.Register<VorlaMsgBoxVorlaFisherman>(BOX_TYPE::MB_VORLA_FISHERMAN);
  boxes.Register<VorlaMsgBoxFishermanResults>(BOX_TYPE::MB_FISHERMAN_RESULTS);
  boxes.Register<VorlaMsgBoxFishermanMenu>(BOX_TYPE::MB_FISHERMAN_MENU);
  boxes.Register<VorlaMsgBoxFishermanLogout>(BOX_TYPE::MB_FISHERMAN_LOGOUT);
}

}  // namespace vorla
