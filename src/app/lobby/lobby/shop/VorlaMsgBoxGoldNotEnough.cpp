/*
 * Offers two ways to get gold, shop or activities, and closes after either choice.
 */
#include "app/lobby/lobby/shop/VorlaMsgBoxGoldNotEnough.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void VorlaMsgBoxGoldNotEnough::OnCreate() {
  const auto layout = AddLayout("csb_vl_gold_not_enough.csb");
  BindCloseButton(*layout, "Button_back");
  const auto shop = AddButton(*layout, "Button_shop", [this] { OnShopClick(); });
  const auto activity = AddButton(*layout, "Button_activity", [this] { OnActivityClick(); });
  // The row runs from activity to shop, whatever the order in which the buttons were added.
  LinkRow({activity, shop}, Wrap::Around);
}

void VorlaMsgBoxGoldNotEnough::OnShopClick() {
  OpenBox(BOX_TYPE::MB_SHOP);
  Close();
}

void VorlaMsgBoxGoldNotEnough::OnActivityClick() {
  // Only sends the request; no box is opened here.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_ACTIVITY_TYPE);
  Close();
}

}  // namespace vorla
