#pragma once

#include "app/lobby/config/VorlaCommand.h"

/// What Niuniu says on the hall connection. The codes are the game's own: the hall's table and
/// Hold'em's reuse some numbers with other meanings.
namespace vorla::nn::NNCommand {

// Requests, each answered with the same code

inline constexpr VorlaCommand NiuNiu_Enter{110001};
inline constexpr VorlaCommand NiuNiu_Exit{110002};
inline constexpr VorlaCommand NiuNiu_Wager{110003};         ///< {position 1..4, num}
inline constexpr VorlaCommand NiuNiu_Banker_Apply{110004};  ///< {num}
inline constexpr VorlaCommand NiuNiu_Banker_Quit{110005};
inline constexpr VorlaCommand NiuNiu_Candidate{110006};
inline constexpr VorlaCommand NiuNiu_History{110007};
inline constexpr VorlaCommand NiuNiu_Candidate_Quit{110008};
inline constexpr VorlaCommand NiuNiu_ReConnect{110010};
inline constexpr VorlaCommand NiuNiu_SitDown{110011};  ///< {position 1..8}

// Pushes

inline constexpr VorlaCommand RefreshPlayerData{110009};
inline constexpr VorlaCommand NiuNiu_B_PushCards{110101};
inline constexpr VorlaCommand NiuNiu_B_Wagered{110102};
inline constexpr VorlaCommand NiuNiu_B_ChangeBanker{110103};
inline constexpr VorlaCommand NiuNiu_B_Account{110104};
inline constexpr VorlaCommand NiuNiu_B_BetChanged{110105};
inline constexpr VorlaCommand NiuNiu_B_UnBanker{110106};
inline constexpr VorlaCommand NiuNiu_B_IsBanker{110107};
inline constexpr VorlaCommand NiuNiu_NewGame{110108};
inline constexpr VorlaCommand NiuNiu_Online{110109};
inline constexpr VorlaCommand NiuNiu_UpdateSeat{110110};
inline constexpr VorlaCommand NiuNiu_B_Wagered_seat{110111};
inline constexpr VorlaCommand NiuNiu_DesktopInfo{110112};
inline constexpr VorlaCommand NiuNiu_countdown{110113};
inline constexpr VorlaCommand NiuNiu_B_Broadcast{100113};

}  // namespace vorla::nn::NNCommand
