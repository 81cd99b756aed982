#pragma once

#include <cstdint>

#include "app/lobby/common/VorlaEvent.h"
#include "engine/core/events/EventKey.h"

/// The events of the Niuniu table, each named as the command whose reply or push it carries.
namespace vorla::nn {

struct BankerApplyReply;
struct BankerQuitReply;
struct BetChangedPush;
struct CandidateReply;
struct ChangeBankerPush;
struct CountdownPush;
struct HistoryReply;
struct NewGamePush;
struct NiuNiuAccount;
struct NiuNiuEnterInfo;
struct OnlinePush;
struct PushCardsPush;
struct ReplyTexts;
struct UnBankerPush;
struct UpdateSeatPush;
struct WagerReply;
struct WageredSeatPush;

namespace NNEvent {

inline constexpr EventKey<NiuNiuEnterInfo> NiuNiu_Enter{"NiuNiu_Enter"};
inline constexpr EventKey<ReplyTexts> NiuNiu_Exit{"NiuNiu_Exit"};
inline constexpr EventKey<WagerReply> NiuNiu_Wager{"NiuNiu_Wager"};
inline constexpr EventKey<BankerApplyReply> NiuNiu_Banker_Apply{"NiuNiu_Banker_Apply"};
inline constexpr EventKey<BankerQuitReply> NiuNiu_Banker_Quit{"NiuNiu_Banker_Quit"};
inline constexpr EventKey<CandidateReply> NiuNiu_Candidate{"NiuNiu_Candidate"};
inline constexpr EventKey<HistoryReply> NiuNiu_History{"NiuNiu_History"};
inline constexpr EventKey<BankerQuitReply> NiuNiu_Candidate_Quit{"NiuNiu_Candidate_Quit"};
inline constexpr EventKey<> RefreshPlayerData{"RefreshPlayerData"};
inline constexpr EventKey<NiuNiuEnterInfo> NiuNiu_ReConnect{"NiuNiu_ReConnect"};
inline constexpr EventKey<> NiuNiu_SitDown{"NiuNiu_SitDown"};
inline constexpr EventKey<PushCardsPush> NiuNiu_B_PushCards{"NiuNiu_B_PushCards"};
inline constexpr EventKey<> NiuNiu_B_Wagered{"NiuNiu_B_Wagered"};
inline constexpr EventKey<ChangeBankerPush> NiuNiu_B_ChangeBanker{"NiuNiu_B_ChangeBanker"};
inline constexpr EventKey<NiuNiuAccount> NiuNiu_B_Account{"NiuNiu_B_Account"};
inline constexpr EventKey<BetChangedPush> NiuNiu_B_BetChanged{"NiuNiu_B_BetChanged"};
inline constexpr EventKey<UnBankerPush> NiuNiu_B_UnBanker{"NiuNiu_B_UnBanker"};
inline constexpr EventKey<> NiuNiu_B_IsBanker{"NiuNiu_B_IsBanker"};
inline constexpr EventKey<NewGamePush> NiuNiu_NewGame{"NiuNiu_NewGame"};
inline constexpr EventKey<OnlinePush> NiuNiu_Online{"NiuNiu_Online"};
inline constexpr EventKey<UpdateSeatPush> NiuNiu_UpdateSeat{"NiuNiu_UpdateSeat"};
inline constexpr EventKey<WageredSeatPush> NiuNiu_B_Wagered_seat{"NiuNiu_B_Wagered_seat"};
inline constexpr EventKey<PushCardsPush> NiuNiu_DesktopInfo{"NiuNiu_DesktopInfo"};
inline constexpr EventKey<CountdownPush> NiuNiu_countdown{"NiuNiu_countdown"};

/// The hall's own, which the table hears too.
inline constexpr auto GOLD_CHANGE = VorlaEvent::GOLD_CHANGE;
inline constexpr auto NiuNiu_ReLogin = VorlaEvent::RE_LOGIN;

/// Raised once by the settlement board when it closes.
inline constexpr EventKey<> accountClosedListener{"accountClosedListener"};

}  // namespace NNEvent
}  // namespace vorla::nn
