/*
 * Ties each Niuniu command code to an event name and to the type of the data that comes back. The
 * same constant is used both ways: it is given to the network manager to send and to the event
 * functions to listen, so a code and its payload type cannot drift apart between the two.
 * NNCommand and NNEvent are only two doors to the one set in NNMessage.
 */
#pragma once

#include "app/lobby/config/Message.h"

/// What Niuniu says on the hall connection, each message with its code and the event of its reply
/// or push, named as the command. The codes are the game's own: the hall's table and Hold'em's
/// reuse some numbers with other meanings.
namespace vorla::nn {

// Declared but not defined, as a message only needs the name of its payload type. Code that reads
// the fields of a reply must include the full definition itself.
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

namespace NNMessage {

// Requests, each answered with the same code

inline constexpr Message<NiuNiuEnterInfo> NiuNiu_Enter{VorlaCommand{110001}, "NiuNiu_Enter"};
// The tip box sends this both when the player confirms leaving and when its return to the hall
// runs out or is dismissed.
inline constexpr Message<ReplyTexts> NiuNiu_Exit{VorlaCommand{110002}, "NiuNiu_Exit"};
/// {position 1..4, num}
inline constexpr Message<WagerReply> NiuNiu_Wager{VorlaCommand{110003}, "NiuNiu_Wager"};
/// {num}
inline constexpr Message<BankerApplyReply> NiuNiu_Banker_Apply{VorlaCommand{110004},
                                                               "NiuNiu_Banker_Apply"};
inline constexpr Message<BankerQuitReply> NiuNiu_Banker_Quit{VorlaCommand{110005},
                                                             "NiuNiu_Banker_Quit"};
inline constexpr Message<CandidateReply> NiuNiu_Candidate{VorlaCommand{110006}, "NiuNiu_Candidate"};
inline constexpr Message<HistoryReply> NiuNiu_History{VorlaCommand{110007}, "NiuNiu_History"};
// Shares its payload type with NiuNiu_Banker_Quit. The banker queue box depends on that: it passes
// this reply on unchanged as a NiuNiu_Banker_Quit event, so the two types have to stay the same.
inline constexpr Message<BankerQuitReply> NiuNiu_Candidate_Quit{VorlaCommand{110008},
                                                                "NiuNiu_Candidate_Quit"};
// Carries the same payload type as NiuNiu_Enter. The number before it, 110009, is taken by the
// RefreshPlayerData push below and is not free for a request.
inline constexpr Message<NiuNiuEnterInfo> NiuNiu_ReConnect{VorlaCommand{110010},
                                                           "NiuNiu_ReConnect"};
/// {position 1..8}
inline constexpr Message<> NiuNiu_SitDown{VorlaCommand{110011}, "NiuNiu_SitDown"};

// Pushes

inline constexpr Message<> RefreshPlayerData{VorlaCommand{110009}, "RefreshPlayerData"};
inline constexpr Message<PushCardsPush> NiuNiu_B_PushCards{VorlaCommand{110101},
                                                           "NiuNiu_B_PushCards"};
inline constexpr Message<> NiuNiu_B_Wagered{VorlaCommand{110102}, "NiuNiu_B_Wagered"};
inline constexpr Message<ChangeBankerPush> NiuNiu_B_ChangeBanker{VorlaCommand{110103},
                                                                 "NiuNiu_B_ChangeBanker"};
inline constexpr Message<NiuNiuAccount> NiuNiu_B_Account{VorlaCommand{110104}, "NiuNiu_B_Account"};
inline constexpr Message<BetChangedPush> NiuNiu_B_BetChanged{VorlaCommand{110105},
                                                             "NiuNiu_B_BetChanged"};
inline constexpr Message<UnBankerPush> NiuNiu_B_UnBanker{VorlaCommand{110106}, "NiuNiu_B_UnBanker"};
inline constexpr Message<> NiuNiu_B_IsBanker{VorlaCommand{110107}, "NiuNiu_B_IsBanker"};
inline constexpr Message<NewGamePush> NiuNiu_NewGame{VorlaCommand{110108}, "NiuNiu_NewGame"};
inline constexpr Message<OnlinePush> NiuNiu_Online{VorlaCommand{110109}, "NiuNiu_Online"};
inline constexpr Message<UpdateSeatPush> NiuNiu_UpdateSeat{VorlaCommand{110110},
                                                           "NiuNiu_UpdateSeat"};
inline constexpr Message<WageredSeatPush> NiuNiu_B_Wagered_seat{VorlaCommand{110111},
                                                                "NiuNiu_B_Wagered_seat"};
// Has the payload type of NiuNiu_B_PushCards, so a change to PushCardsPush touches both messages.
inline constexpr Message<PushCardsPush> NiuNiu_DesktopInfo{VorlaCommand{110112},
                                                           "NiuNiu_DesktopInfo"};
inline constexpr Message<CountdownPush> NiuNiu_countdown{VorlaCommand{110113}, "NiuNiu_countdown"};
inline constexpr Message<> NiuNiu_B_Broadcast{VorlaCommand{100113}, "NiuNiu_B_Broadcast"};

}  // namespace NNMessage

/// The codes to send are the messages.
namespace NNCommand {
using namespace NNMessage;
}  // namespace NNCommand

}  // namespace vorla::nn
