/*
 * Registers the three shop boxes, each class under its own BOX_TYPE key, so that code elsewhere
 * can open them by key. G_VorlaMsgBoxDefine is dereferenced at once and must exist first.
 */
#include "app/lobby/lobby/shop/Shop.h"

#include "app/lobby/lobby/shop/VorlaMsgBoxGoldNotEnough.h"
#include "app/lobby/lobby/shop/VorlaMsgBoxShop.h"
#include "app/lobby/lobby/shop/VorlaMsgBoxWechatPay.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterShop() {
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;
  boxes.Register<VorlaMsgBoxShop>(BOX_TYPE::MB_SHOP);
  boxes.Register<VorlaMsgBoxWechatPay>(BOX_TYPE::MB_WECHAT_PAY);
  boxes.Register<VorlaMsgBoxGoldNotEnough>(BOX_TYPE::MB_GOLD_NOT_ENOUGH);
}

}  // namespace vorla
