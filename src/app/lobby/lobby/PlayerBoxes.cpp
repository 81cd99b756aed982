/*
 * Links six player box types to the classes that show them, in the shared registry
 * G_VorlaMsgBoxDefine.
 */
#include "app/lobby/lobby/PlayerBoxes.h"

#include "app/lobby/lobby/help/VorlaMsgBoxHelp.h"
#include "app/lobby/lobby/horn/VorlaMsgBoxHorn.h"
#include "app/lobby/lobby/mail/VorlaMsgBoxMail.h"
#include "app/lobby/lobby/profile/VorlaMsgBoxUserInfo.h"
#include "app/lobby/lobby/rank/VorlaMsgBoxRank.h"
#include "app/lobby/lobby/settings/VorlaMsgBoxSetting.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterPlayerBoxes() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  // The activity panel routes to MB_USERINFO, MB_SET, MB_HELP and MB_MAIL, so a change to one of
  // those lines also changes what its rows open.
  boxes.Register<VorlaMsgBoxUserInfo>(BOX_TYPE::MB_USERINFO);
  boxes.Register<VorlaMsgBoxSetting>(BOX_TYPE::MB_SET);
  boxes.Register<VorlaMsgBoxHelp>(BOX_TYPE::MB_HELP);
  boxes.Register<VorlaMsgBoxMail>(BOX_TYPE::MB_MAIL);
  boxes.Register<VorlaMsgBoxHorn>(BOX_TYPE::MB_HORN);
  boxes.Register<VorlaMsgBoxRank>(BOX_TYPE::MB_RANK);
}

}  // namespace vorla
