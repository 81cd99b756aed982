/*
 * Lays out the lucky gift box and sells the gift's goods through it.
 */
#include "app/lobby/lobby/gifts/VorlaMsgBoxLuckyGift.h"

namespace vorla {

void VorlaMsgBoxLuckyGift::OnCreate() {
  const auto layout = AddLayout("csb_vl_lucky_gift.csb");
  BindCloseButton(*layout);
  Sell(*layout, "btnBuy", _gift.goodsId);
}

}  // namespace vorla
