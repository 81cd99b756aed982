/*
 * Builds the first-purchase box from its offer, taking the goods id for the buy button and the
 * picture's web address from it.
 */
#include "app/lobby/lobby/gifts/VorlaMsgBoxFirstGiftBuy.h"

#include "engine/render/nodes/Sprite.h"

namespace vorla {

void VorlaMsgBoxFirstGiftBuy::OnCreate() {
  const auto layout = AddLayout("csb_vl_first_gift.csb");
  BindCloseButton(*layout, "Button_back");
  Sell(*layout, "Button_buy", _offer.goodsid);
  layout->find<Sprite>("Sprite_gift_newhand")->setWebPicture(_offer.picture_url);
}

}  // namespace vorla
