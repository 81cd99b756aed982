/*
 * Registers the activity panel's class under its box type, in the same registry as the player
 * boxes.
 */
#include "app/lobby/lobby/activity/Activities.h"

#include "app/lobby/lobby/activity/VorlaChampionActivity.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterActivities() {
  G_VorlaMsgBoxDefine->Register<VorlaChampionActivity>(BOX_TYPE::MB_ACTIVITY_TYPE);
}

}  // namespace vorla
