/*
 * Builds the box from the sign-up reply kept since construction: its message, the number of
 * reliefs left and the two offers. Either offer acts first and then closes the box; the shop opens
 * another box, the relief sends a request for the reply's room.
 */
#include "app/lobby/contest/signup/envelope/VorlaMsgBoxGoldNotEnoughREDDZ.h"

#include <fmt/core.h>

#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxGoldNotEnoughREDDZ::OnCreate() {
  AddLayout("csb_vl_gold_not_enough_re_ddz.csb");
  BindCloseButton(*this, "Button_back");
  if (!_reply.msg.empty()) find<Label>("Text_detail")->setText(_reply.msg);

  const auto reliefs = _reply.free_relief_count;
  if (reliefs) find<Label>("Text_count")->setText(fmt::format("(剩{}次)", *reliefs));

  const auto shop = AddButton(*this, "Button_shop", [this] { OnShopClick(); });
  // A missing count is not zero: the relief button then stays, without a number. At 0 or less it
  // is hidden, and the shop moves to the middle of its parent.
  if (reliefs && *reliefs <= 0) {
    find("Button_resurrection")->setVisible(false);
    shop->setX(shop->parent()->size().center().x);
    return;
  }
  const auto relief = AddButton(*this, "Button_resurrection", [this] { OnResurrectionClick(); });
  LinkRow({relief, shop}, Wrap::Around);
}

void VorlaMsgBoxGoldNotEnoughREDDZ::OnResurrectionClick() {
  SendRoomRequest(VorlaCommand::RESURRECTION_RED_ENVELOPE_DDZ, _reply.roomId);
  Close();
}

void VorlaMsgBoxGoldNotEnoughREDDZ::OnShopClick() {
  OpenBox(BOX_TYPE::MB_SHOP);
  Close();
}

}  // namespace vorla
