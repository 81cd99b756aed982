/*
 * Ties each gift box class to its box type in the shared registry, so that a box can be opened by
 * type.
 */
#include "app/lobby/lobby/gifts/GiftBoxes.h"

#include "app/lobby/lobby/gifts/VorlaMsgBoxFirstGift.h"
#include "app/lobby/lobby/gifts/VorlaMsgBoxFirstGiftBuy.h"
#include "app/lobby/lobby/gifts/VorlaMsgBoxLuckyGift.h"
#include "app/lobby/lobby/gifts/VorlaMsgBoxNewNoviceGift.h"
#include "app/lobby/lobby/gifts/VorlaMsgBoxNoviceGift.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterGiftBoxes() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  // Classes and types must stay in step: the first-gift box opens MB_NEW_NOVICE_GIFT by type,
  // passing a gift and a list.
  boxes.Register<VorlaMsgBoxFirstGift>(BOX_TYPE::MB_FIRST_GIFT);
  boxes.Register<VorlaMsgBoxFirstGiftBuy>(BOX_TYPE::MB_FIRST_GIFT_BUY);
  boxes.Register<VorlaMsgBoxLuckyGift>(BOX_TYPE::MB_LUCKY_GIFT);
  boxes.Register<VorlaMsgBoxNoviceGift>(BOX_TYPE::MB_NOVICE_GIFT);
  boxes.Register<VorlaMsgBoxNewNoviceGift>(BOX_TYPE::MB_NEW_NOVICE_GIFT);
}

}  // namespace vorla
