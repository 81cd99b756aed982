/*
 * Collects an amount of gold and a message and sends them as a new post. The box stays open until
 * a reply says the post is done, so a refused one can be changed and sent again.
 */
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareSend.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"
#include "engine/render/text/Label.h"
#include "engine/widget/EditField.h"

namespace vorla {

void VorlaMsgBoxGoldSquareSend::OnCreate() {
  LoadLayout("csb_vl_gold_square_send.csb");
  _layout->find<Label>("Text_desc")->setText(_description);
  _goldField = AddField("Edit_gold");
  _messageField = AddField("Edit_message");
  const auto send = AddAction("Button_send", [this] { Send(); });
  LinkColumn({_goldField, _messageField, send}, Wrap::Around);

  AddCustomEvent(*this, VorlaEvent::GS_SEND, [this](const GoldSquareReply& reply) {
    if (!reply.msg.empty()) ShowTips(reply.msg);
    if (!reply.done) return;
    // The player's own records are asked for as well as the board, so that both tabs can show the
    // post.
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_OPERATION_LIST);
    RefreshBoardAndClose();
  });
}

void VorlaMsgBoxGoldSquareSend::Send() const {
  // Gold is required, but the message may be empty.
  if (!HasGold(*_goldField)) return;
  G_VorlaNetworkMgr->SendMsg(
      VorlaCommand::GS_SEND,
      Json::object({{"gold_num", _goldField->text()}, {"message", _messageField->text()}}));
}

}  // namespace vorla
