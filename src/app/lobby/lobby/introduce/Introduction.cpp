/*
 * Registers both welcome boxes under their box types; the first box opens the second by type
 * alone, so both entries must be in place before it runs.
 */
#include "app/lobby/lobby/introduce/Introduction.h"

#include "app/lobby/lobby/introduce/VorlaMsgBoxGameIntroduce.h"
#include "app/lobby/lobby/introduce/VorlaMsgBoxGameIntroduceEnd.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterIntroduction() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxGameIntroduce>(BOX_TYPE::MB_GAME_INTRODUCE);
  boxes.Register<VorlaMsgBoxGameIntroduceEnd>(BOX_TYPE::MB_GAME_INTRODUCE_END);
}

}  // namespace vorla
