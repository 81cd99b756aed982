#include "app/niuniu/userdata/NNData.h"

#include "app/lobby/userdata/VorlaAllData.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

NNData::NNData() {
  namespace C = NNCommand;
  namespace E = NNEvent;
  Relay(C::NiuNiu_Enter, E::NiuNiu_Enter);
  Relay(C::NiuNiu_Exit, E::NiuNiu_Exit);
  Relay(C::NiuNiu_Wager, E::NiuNiu_Wager);
  Relay(C::NiuNiu_Banker_Apply, E::NiuNiu_Banker_Apply);
  Relay(C::NiuNiu_Banker_Quit, E::NiuNiu_Banker_Quit);
  Relay(C::NiuNiu_Candidate, E::NiuNiu_Candidate);
  Relay(C::NiuNiu_History, E::NiuNiu_History);
  Relay(C::NiuNiu_Candidate_Quit, E::NiuNiu_Candidate_Quit);
  Relay(C::NiuNiu_ReConnect, E::NiuNiu_ReConnect);
  Relay(C::NiuNiu_B_PushCards, E::NiuNiu_B_PushCards);
  Relay(C::NiuNiu_B_ChangeBanker, E::NiuNiu_B_ChangeBanker);
  Relay(C::NiuNiu_B_Account, E::NiuNiu_B_Account);
  Relay(C::NiuNiu_B_BetChanged, E::NiuNiu_B_BetChanged);
  Relay(C::NiuNiu_B_UnBanker, E::NiuNiu_B_UnBanker);
  Relay(C::NiuNiu_NewGame, E::NiuNiu_NewGame);
  Relay(C::NiuNiu_Online, E::NiuNiu_Online);
  Relay(C::NiuNiu_UpdateSeat, E::NiuNiu_UpdateSeat);
  Relay(C::NiuNiu_B_Wagered_seat, E::NiuNiu_B_Wagered_seat);
  Relay(C::NiuNiu_DesktopInfo, E::NiuNiu_DesktopInfo);
  Relay(C::NiuNiu_countdown, E::NiuNiu_countdown);
  for (const auto& [code, event] : {std::pair{C::RefreshPlayerData, E::RefreshPlayerData},
                                    std::pair{C::NiuNiu_SitDown, E::NiuNiu_SitDown},
                                    std::pair{C::NiuNiu_B_Wagered, E::NiuNiu_B_Wagered},
                                    std::pair{C::NiuNiu_B_IsBanker, E::NiuNiu_B_IsBanker}}) {
    OnReply(code, [event](const Json& result) {
      Require(result);
      G_Events->dispatch(event);
    });
  }
  OnReply(C::NiuNiu_B_Broadcast, [this](const Json& result) {
    Require(result);
    _notices.Add(result.list(MarqueeNotice::From));
  });
}

NNData& GetNNData() {
  return G_VorlaAllData->GetData<NNData>(NNData::PATH);
}

}  // namespace vorla::nn
