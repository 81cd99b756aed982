/*
 * Ties three box types of the rotary table to the classes that show them. RegisterWheel reaches
 * the registry through G_VorlaMsgBoxDefine, so that pointer must be set before the call.
 */
#include "app/lobby/lobby/wheel/Wheel.h"

#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTable.h"
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTableGetItem.h"
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTableGiftBagAni.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterWheel() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxRotaryTable>(BOX_TYPE::MB_ROTARY_TABLE);
  boxes.Register<VorlaMsgBoxRotaryTableGetItem>(BOX_TYPE::MB_ROTARY_TABLE_GET_ITEM);
  boxes.Register<VorlaMsgBoxRotaryTableGiftBagAni>(BOX_TYPE::MB_MYSTERIOUS_GIFT_BAG);
}

}  // namespace vorla
