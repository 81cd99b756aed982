#pragma once

#include <vector>

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/events/EventKey.h"

// The vocabulary of the Hold'em server. Its codes travel in the hall's command type, and several
// reuse hall numbers with other meanings, so they are named only here and only ever sent on the
// game connection. The hall's own events and commands that the game uses come from the hall.
namespace vorla::dz {

struct BetRecordDZ;
struct BoardCardRecordDZ;
struct DealRecordDZ;
struct DealerRecordDZ;
struct FlopRecordDZ;
struct FoldRecordDZ;
struct GoldChangeDZ;
struct LoadCompleteDZ;
struct LoginInfoDZ;
struct OpenCardsDZ;
struct PotRecordDZ;
struct RoomListRowDZ;
struct RoomOptionDZ;
struct SeatListDZ;
struct ServerTextDZ;
struct SettlementDZ;
struct SitDownRecordDZ;
struct StandUpRecordDZ;
struct TableSnapshotDZ;
struct TipRecordDZ;
struct TopUpRecordDZ;
struct TurnRecordDZ;

/// The type of every code. Inside this namespace `VorlaCommand` names the table below.
using Command = vorla::VorlaCommand;

namespace VorlaCommand {

inline constexpr Command DZ_LOGIN{100001};
inline constexpr Command DZ_RELOGIN{100002};
inline constexpr Command DZ_DATA_INTERACTION{100004};
inline constexpr Command DZ_EXIT_GAME{100005};
inline constexpr Command DZ_GOLD_CHANGE{100009};
inline constexpr Command DZ_DROP_DOWN_TIPS{100206};
inline constexpr Command DZ_GET_ROOM_LIST{400001};
inline constexpr Command DZ_ROOM_LIST_CHANGE{400002};
inline constexpr Command DZ_GOTO_ROOM{400003};
inline constexpr Command DZ_LOGOUT_ROOM{400004};
inline constexpr Command DZ_SIT_DOWN{400005};
inline constexpr Command DZ_STAND_UP{400006};
inline constexpr Command DZ_TO_REWARD{400007};
inline constexpr Command DZ_GET_USER_STATE{400008};
inline constexpr Command DZ_USER_BET{400009};
inline constexpr Command DZ_ROOM_OPTIONS{400010};
inline constexpr Command DZ_FAST_ENTER{400011};
inline constexpr Command DZ_LOAD_COMPLETE{400012};
inline constexpr Command DZ_CHANGE_TABLE{400013};
inline constexpr Command DZ_ADD_CHIP{400014};
inline constexpr Command DZ_ENTER_BACKGROUND{400015};
inline constexpr Command DZ_ENTER_FOREGROUND{400016};
inline constexpr Command DZ_ENTER_DEZHOU{400017};
inline constexpr Command DZ_ENTER_DEZHOU_HALL{400018};
inline constexpr Command DZ_MARQUEE{400019};
inline constexpr Command DZ_NOTICE_AUTO_OUT_CARD{400020};
inline constexpr Command DZ_REFRESH_RED_ENVELOPE_REWARD{400021};
inline constexpr Command DZ_GET_RED_ENVELOPE_REWARD{400022};
inline constexpr Command DZ_RELIEF_GIFT{400023};
inline constexpr Command DZ_OUT_CARD{410001};
inline constexpr Command DZ_HAVE_SIT_DOWN{410002};
inline constexpr Command DZ_HAVE_DISCARD{410003};
inline constexpr Command DZ_HAVE_STAND_UP{410004};
inline constexpr Command DZ_PLAY_START{410005};
inline constexpr Command DZ_SEND_CARD{410006};
inline constexpr Command DZ_ROOM_FLOP{410007};
inline constexpr Command DZ_ROOM_ONE_CARD{410008};
inline constexpr Command DZ_SETTLEMENT{410009};
inline constexpr Command DZ_JACKPOT_CHANGE{410010};
inline constexpr Command DZ_HAVE_BET{410011};
inline constexpr Command DZ_DEALER{410012};
inline constexpr Command DZ_PLAYING{410013};
inline constexpr Command DZ_SHOWVIEWS{410014};
inline constexpr Command DZ_TO_REWARD_RESULT{410015};
inline constexpr Command DZ_HAVE_ADD_CHIP{410016};
inline constexpr Command DZ_OPEN_CARDS{410017};
inline constexpr Command DZ_KICKED_OUT{410018};

}  // namespace VorlaCommand

/// Each is named as its key. The event of a reply or push carries its decoded result; the events
/// without a record carry nothing, since only their arrival counts.
namespace VorlaEvent {

inline constexpr EventKey<LoginInfoDZ> DZ_LOGIN{"DZ_LOGIN"};
inline constexpr EventKey<LoginInfoDZ> DZ_RELOGIN{"DZ_RELOGIN"};
inline constexpr EventKey<> DZ_DATA_INTERACTION{"DZ_DATA_INTERACTION"};
inline constexpr EventKey<> DZ_EXIT_GAME{"DZ_EXIT_GAME"};
inline constexpr EventKey<GoldChangeDZ> DZ_GOLD_CHANGE{"DZ_GOLD_CHANGE"};
inline constexpr EventKey<ServerTextDZ> DZ_DROP_DOWN_TIPS{"DZ_DROP_DOWN_TIPS"};
inline constexpr EventKey<std::vector<RoomListRowDZ>> DZ_GET_ROOM_LIST{"DZ_GET_ROOM_LIST"};
inline constexpr EventKey<> DZ_ROOM_LIST_CHANGE{"DZ_ROOM_LIST_CHANGE"};
inline constexpr EventKey<TableSnapshotDZ> DZ_GOTO_ROOM{"DZ_GOTO_ROOM"};
inline constexpr EventKey<> DZ_LOGOUT_ROOM{"DZ_LOGOUT_ROOM"};
inline constexpr EventKey<> DZ_SIT_DOWN{"DZ_SIT_DOWN"};
inline constexpr EventKey<> DZ_STAND_UP{"DZ_STAND_UP"};
inline constexpr EventKey<> DZ_TO_REWARD{"DZ_TO_REWARD"};
inline constexpr EventKey<> DZ_GET_USER_STATE{"DZ_GET_USER_STATE"};
inline constexpr EventKey<> DZ_USER_BET{"DZ_USER_BET"};
inline constexpr EventKey<std::vector<RoomOptionDZ>> DZ_ROOM_OPTIONS{"DZ_ROOM_OPTIONS"};
inline constexpr EventKey<LoadCompleteDZ> DZ_LOAD_COMPLETE{"DZ_LOAD_COMPLETE"};
inline constexpr EventKey<> DZ_CHANGE_TABLE{"DZ_CHANGE_TABLE"};
inline constexpr EventKey<ServerTextDZ> DZ_ADD_CHIP{"DZ_ADD_CHIP"};
inline constexpr EventKey<> DZ_ENTER_BACKGROUND{"DZ_ENTER_BACKGROUND"};
inline constexpr EventKey<TableSnapshotDZ> DZ_ENTER_FOREGROUND{"DZ_ENTER_FOREGROUND"};
inline constexpr EventKey<> DZ_ENTER_DEZHOU{"DZ_ENTER_DEZHOU"};
inline constexpr EventKey<ServerTextDZ> DZ_ENTER_DEZHOU_HALL{"DZ_ENTER_DEZHOU_HALL"};
inline constexpr EventKey<> DZ_MARQUEE{"DZ_MARQUEE"};
inline constexpr EventKey<> DZ_NOTICE_AUTO_OUT_CARD{"DZ_NOTICE_AUTO_OUT_CARD"};
inline constexpr EventKey<> DZ_REFRESH_RED_ENVELOPE_REWARD{"DZ_REFRESH_RED_ENVELOPE_REWARD"};
inline constexpr EventKey<> DZ_GET_RED_ENVELOPE_REWARD{"DZ_GET_RED_ENVELOPE_REWARD"};
inline constexpr EventKey<> DZ_RELIEF_GIFT{"DZ_RELIEF_GIFT"};
inline constexpr EventKey<TurnRecordDZ> DZ_OUT_CARD{"DZ_OUT_CARD"};
inline constexpr EventKey<SitDownRecordDZ> DZ_HAVE_SIT_DOWN{"DZ_HAVE_SIT_DOWN"};
inline constexpr EventKey<FoldRecordDZ> DZ_HAVE_DISCARD{"DZ_HAVE_DISCARD"};
inline constexpr EventKey<StandUpRecordDZ> DZ_HAVE_STAND_UP{"DZ_HAVE_STAND_UP"};
inline constexpr EventKey<> DZ_PLAY_START{"DZ_PLAY_START"};
inline constexpr EventKey<DealRecordDZ> DZ_SEND_CARD{"DZ_SEND_CARD"};
inline constexpr EventKey<FlopRecordDZ> DZ_ROOM_FLOP{"DZ_ROOM_FLOP"};
inline constexpr EventKey<BoardCardRecordDZ> DZ_ROOM_ONE_CARD{"DZ_ROOM_ONE_CARD"};
inline constexpr EventKey<SettlementDZ> DZ_SETTLEMENT{"DZ_SETTLEMENT"};
inline constexpr EventKey<PotRecordDZ> DZ_JACKPOT_CHANGE{"DZ_JACKPOT_CHANGE"};
inline constexpr EventKey<BetRecordDZ> DZ_HAVE_BET{"DZ_HAVE_BET"};
inline constexpr EventKey<DealerRecordDZ> DZ_DEALER{"DZ_DEALER"};
inline constexpr EventKey<> DZ_PLAYING{"DZ_PLAYING"};
inline constexpr EventKey<SeatListDZ> DZ_SHOWVIEWS{"DZ_SHOWVIEWS"};
inline constexpr EventKey<TipRecordDZ> DZ_TO_REWARD_RESULT{"DZ_TO_REWARD_RESULT"};
inline constexpr EventKey<TopUpRecordDZ> DZ_HAVE_ADD_CHIP{"DZ_HAVE_ADD_CHIP"};
inline constexpr EventKey<OpenCardsDZ> DZ_OPEN_CARDS{"DZ_OPEN_CARDS"};
inline constexpr EventKey<ServerTextDZ> DZ_KICKED_OUT{"DZ_KICKED_OUT"};

}  // namespace VorlaEvent
}  // namespace vorla::dz
