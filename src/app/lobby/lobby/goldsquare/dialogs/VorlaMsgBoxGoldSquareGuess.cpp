/*
 * Shows a post and sends the player's guess at its gold, then waits for the GS_GUESS event to
 * learn the outcome.
 */
#include "app/lobby/lobby/goldsquare/dialogs/VorlaMsgBoxGoldSquareGuess.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/widget/EditField.h"

namespace vorla {

void VorlaMsgBoxGoldSquareGuess::OnCreate() {
  LoadLayout("csb_vl_gold_square_guess.csb");
  ShowPost(_post);
  _goldField = AddField("Edit_gold");
  LinkColumn({_goldField, AddAction("Button_guess", [this] { Guess(); })}, Wrap::Around);

  AddCustomEvent(*this, VorlaEvent::GS_GUESS, [this](const GoldSquareReply& reply) {
    if (!reply.msg.empty()) ShowTips(reply.msg);
    // A reply that is not done leaves the box open for another guess.
    if (reply.done) RefreshBoardAndClose();
  });
}

void VorlaMsgBoxGoldSquareGuess::Guess() const {
  if (!HasGold(*_goldField)) return;
  // The post's id goes back in its wire form, and the amount as the text typed.
  G_VorlaNetworkMgr->SendMsg(
      VorlaCommand::GS_GUESS,
      Json::object({{"goods_id", _post.consign_id.ToJson()}, {"gold_num", _goldField->text()}}));
}

}  // namespace vorla
