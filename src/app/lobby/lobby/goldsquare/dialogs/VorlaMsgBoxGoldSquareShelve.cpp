/*
 * Shows one post with its gold and, when the button is pressed, asks the server to take it back.
 * Pressing only sends the request; the box closes when the reply arrives.
 */
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareShelve.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxGoldSquareShelve::OnCreate() {
  LoadLayout("csb_vl_gold_square_shelve.csb");
  ShowPost(_post);
  _layout->find<Label>("Text_gold")->setText(_post.gold);
  AddAction("Button_shelve", [this] {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_SHELVE,
                               Json::object({{"goods_id", _post.consign_id.ToJson()}}));
  });

  AddCustomEvent(*this, VorlaEvent::GS_SHELVE, [this](const GoldSquareReply& reply) {
    // The operation cells hear this event too, so the box closes only for a finished reply about
    // its own post.
    if (reply.done && reply.goods_id == _post.consign_id) RefreshBoardAndClose();
  });
}

}  // namespace vorla
