/*
 * Ties the common dialogs' keys to their classes in `G_VorlaMsgBoxDefine`, from which the box
 * manager later builds them. It has to run before the first of these boxes is asked for, since an
 * unknown type throws there, and only once, since a second registration of a type throws as well.
 */
#include "app/lobby/mainmgr/dialogs/Dialogs.h"

#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"
#include "app/lobby/mainmgr/dialogs/VorlaChampionMsgBoxBack.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxKickedOut.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxLogout.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxMediaPlayer.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxOneButton.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxTips.h"
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxTwoButton.h"

namespace vorla {

void RegisterDialogs() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxTips>(BOX_TYPE::MB_TIPS);
  boxes.Register<VorlaMsgBoxLogout>(BOX_TYPE::MB_LOGOUT);
  boxes.Register<VorlaMsgBoxOneButton>(BOX_TYPE::MB_ONE_BUTTON);
  boxes.Register<VorlaMsgBoxTwoButton>(BOX_TYPE::MB_TWO_BUTTON);
  boxes.Register<VorlaMsgBoxMediaPlayer>(BOX_TYPE::MB_MEDIA_PLAYER);
  boxes.Register<VorlaMsgBoxKickedOut>(BOX_TYPE::MB_KICKED_OUT);
  boxes.Register<VorlaChampionMsgBoxBack>(BOX_TYPE::MB_MSGBOX_BACK);
}

}  // namespace vorla
