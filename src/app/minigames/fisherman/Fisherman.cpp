/*
 * Ties the fisherman's four boxes to the keys under which they are opened. The type parameter of a
 * key has to fit its class's constructor: the results box takes a FishermanHookReply, the logout
 * box a handle to the game.
 */
#include "app/minigames/fisherman/Fisherman.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fisherman/VorlaMsgBoxFishermanLogout.h"
#include "app/minigames/fisherman/VorlaMsgBoxFishermanMenu.h"
#include "app/minigames/fisherman/VorlaMsgBoxFishermanResults.h"
#include "app/minigames/fisherman/VorlaMsgBoxVorlaFisherman.h"

namespace vorla {

void RegisterFisherman() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxVorlaFisherman>(BOX_TYPE::MB_VORLA_FISHERMAN);
  boxes.Register<VorlaMsgBoxFishermanResults>(BOX_TYPE::MB_FISHERMAN_RESULTS);
  boxes.Register<VorlaMsgBoxFishermanMenu>(BOX_TYPE::MB_FISHERMAN_MENU);
  boxes.Register<VorlaMsgBoxFishermanLogout>(BOX_TYPE::MB_FISHERMAN_LOGOUT);
}

}  // namespace vorla
