/*
 * Links the key of each table and tutorial box to the class that implements it, in the hall's box
 * table. It is one function that writes to the shared G_VorlaMsgBoxDefine, which must exist by
 * then.
 */
#include "app/dezhou/lobby/TableBoxesDZ.h"

#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/boxes/CountdownTimerDZ.h"
#include "app/dezhou/lobby/boxes/GeneralTipsDZ.h"
#include "app/dezhou/lobby/boxes/InfoBoxesDZ.h"
#include "app/dezhou/lobby/boxes/PlayAddChipDZ.h"
#include "app/dezhou/lobby/boxes/PlayMenuDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieBoxesDZ.h"
#include "app/dezhou/lobby/tutorial/NewbieGuideDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla::dz {

void RegisterTableBoxesDZ() {
  // BoxesDZ has a CountdownTimerDZ too, but only as a bare type. The key from BoxDZ carries the
  // PadArgumentsDZ that the constructor takes.
  G_VorlaMsgBoxDefine->Register<CountdownTimerDZ>(BoxDZ::CountdownTimerDZ);
  G_VorlaMsgBoxDefine->Register<PlayMenuDZ>(BoxDZ::PlayMenuDZ);
  G_VorlaMsgBoxDefine->Register<PlayAddChipDZ>(BoxDZ::PlayAddChipDZ);
  G_VorlaMsgBoxDefine->Register<GeneralTipsDZ>(BoxDZ::GeneralTipsDZ);
  G_VorlaMsgBoxDefine->Register<PlayMenuHelpDZ>(BoxDZ::PlayMenuHelpDZ);
  G_VorlaMsgBoxDefine->Register<UserInfoDZ>(BoxDZ::UserInfoDZ);
  // These two keys come from BoxesDZ and carry no arguments.
  G_VorlaMsgBoxDefine->Register<NewbieGuideTipDZ>(BoxesDZ::NewbieGuideTipDZ);
  G_VorlaMsgBoxDefine->Register<NewbieGuideDZ>(BoxesDZ::NewbieGuideDZ);
  G_VorlaMsgBoxDefine->Register<NewbieGuideBoxDZ>(BoxDZ::NewbieGuideBoxDZ);
}

}  // namespace vorla::dz
