/*
 * Registers the handlers for the table's codes in the constructor. Some replies are relayed as
 * they are, some are checked and then announced without their content, and broadcasts go into the
 * notice queue that the ticker reads.
 */
#include "app/niuniu/userdata/NNData.h"

#include "app/lobby/userdata/VorlaAllData.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

NNData::NNData() {
  RelayAll(NNMessage::NiuNiu_Enter, NNMessage::NiuNiu_Exit, NNMessage::NiuNiu_Wager,
           NNMessage::NiuNiu_Banker_Apply, NNMessage::NiuNiu_Banker_Quit,
           NNMessage::NiuNiu_Candidate, NNMessage::NiuNiu_History, NNMessage::NiuNiu_Candidate_Quit,
           NNMessage::NiuNiu_ReConnect, NNMessage::NiuNiu_B_PushCards,
           NNMessage::NiuNiu_B_ChangeBanker, NNMessage::NiuNiu_B_Account,
           NNMessage::NiuNiu_B_BetChanged, NNMessage::NiuNiu_B_UnBanker, NNMessage::NiuNiu_NewGame,
           NNMessage::NiuNiu_Online, NNMessage::NiuNiu_UpdateSeat, NNMessage::NiuNiu_B_Wagered_seat,
           NNMessage::NiuNiu_DesktopInfo, NNMessage::NiuNiu_countdown);
  for (const Message<>& message : {NNMessage::RefreshPlayerData, NNMessage::NiuNiu_SitDown,
                                   NNMessage::NiuNiu_B_Wagered, NNMessage::NiuNiu_B_IsBanker}) {
    // The lambda takes a copy of the message, because the loop's reference is gone by the time a
    // reply arrives.
    OnReply(message, [message](const Json& result) {
      Require(result);
      // Listeners learn only that the reply came; its fields are not passed on.
      G_Events->dispatch(message);
    });
  }
  OnReply(NNMessage::NiuNiu_B_Broadcast, [this](const Json& result) {
    Require(result);
    _notices.Add(result.list(MarqueeNotice::From));
  });
}

NNData& GetNNData() {
  return G_VorlaAllData->GetData<NNData>(NNData::PATH);
}

}  // namespace vorla::nn
