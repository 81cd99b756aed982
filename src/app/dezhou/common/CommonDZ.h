#pragma once

#include <vector>

#include "app/lobby/config/Message.h"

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

/// Each message with its code, named as its key. The event of a reply or push carries its decoded
/// result; the events without a record carry nothing, since only their arrival counts.
namespace MessagesDZ {

inline constexpr Message<LoginInfoDZ> DZ_LOGIN{Command{100001}, "DZ_LOGIN"};
inline constexpr Message<LoginInfoDZ> DZ_RELOGIN{Command{100002}, "DZ_RELOGIN"};
inline constexpr Message<> DZ_DATA_INTERACTION{Command{100004}, "DZ_DATA_INTERACTION"};
inline constexpr Message<> DZ_EXIT_GAME{Command{100005}, "DZ_EXIT_GAME"};
inline constexpr Message<GoldChangeDZ> DZ_GOLD_CHANGE{Command{100009}, "DZ_GOLD_CHANGE"};
inline constexpr Message<ServerTextDZ> DZ_DROP_DOWN_TIPS{Command{100206}, "DZ_DROP_DOWN_TIPS"};
inline constexpr Message<std::vector<RoomListRowDZ>> DZ_GET_ROOM_LIST{Command{400001},
                                                                      "DZ_GET_ROOM_LIST"};
inline constexpr Message<> DZ_ROOM_LIST_CHANGE{Command{400002}, "DZ_ROOM_LIST_CHANGE"};
inline constexpr Message<TableSnapshotDZ> DZ_GOTO_ROOM{Command{400003}, "DZ_GOTO_ROOM"};
inline constexpr Message<> DZ_LOGOUT_ROOM{Command{400004}, "DZ_LOGOUT_ROOM"};
inline constexpr Message<> DZ_SIT_DOWN{Command{400005}, "DZ_SIT_DOWN"};
inline constexpr Message<> DZ_STAND_UP{Command{400006}, "DZ_STAND_UP"};
inline constexpr Message<> DZ_TO_REWARD{Command{400007}, "DZ_TO_REWARD"};
inline constexpr Message<> DZ_GET_USER_STATE{Command{400008}, "DZ_GET_USER_STATE"};
inline constexpr Message<> DZ_USER_BET{Command{400009}, "DZ_USER_BET"};
inline constexpr Message<std::vector<RoomOptionDZ>> DZ_ROOM_OPTIONS{Command{400010},
                                                                    "DZ_ROOM_OPTIONS"};
inline constexpr Message<> DZ_FAST_ENTER{Command{400011}, "DZ_FAST_ENTER"};
inline constexpr Message<LoadCompleteDZ> DZ_LOAD_COMPLETE{Command{400012}, "DZ_LOAD_COMPLETE"};
inline constexpr Message<> DZ_CHANGE_TABLE{Command{400013}, "DZ_CHANGE_TABLE"};
inline constexpr Message<ServerTextDZ> DZ_ADD_CHIP{Command{400014}, "DZ_ADD_CHIP"};
inline constexpr Message<> DZ_ENTER_BACKGROUND{Command{400015}, "DZ_ENTER_BACKGROUND"};
inline constexpr Message<TableSnapshotDZ> DZ_ENTER_FOREGROUND{Command{400016},
                                                              "DZ_ENTER_FOREGROUND"};
inline constexpr Message<> DZ_ENTER_DEZHOU{Command{400017}, "DZ_ENTER_DEZHOU"};
inline constexpr Message<ServerTextDZ> DZ_ENTER_DEZHOU_HALL{Command{400018},
                                                            "DZ_ENTER_DEZHOU_HALL"};
inline constexpr Message<> DZ_MARQUEE{Command{400019}, "DZ_MARQUEE"};
inline constexpr Message<> DZ_NOTICE_AUTO_OUT_CARD{Command{400020}, "DZ_NOTICE_AUTO_OUT_CARD"};
inline constexpr Message<> DZ_REFRESH_RED_ENVELOPE_REWARD{Command{400021},
                                                          "DZ_REFRESH_RED_ENVELOPE_REWARD"};
inline constexpr Message<> DZ_GET_RED_ENVELOPE_REWARD{Command{400022},
                                                      "DZ_GET_RED_ENVELOPE_REWARD"};
inline constexpr Message<> DZ_RELIEF_GIFT{Command{400023}, "DZ_RELIEF_GIFT"};
inline constexpr Message<TurnRecordDZ> DZ_OUT_CARD{Command{410001}, "DZ_OUT_CARD"};
inline constexpr Message<SitDownRecordDZ> DZ_HAVE_SIT_DOWN{Command{410002}, "DZ_HAVE_SIT_DOWN"};
inline constexpr Message<FoldRecordDZ> DZ_HAVE_DISCARD{Command{410003}, "DZ_HAVE_DISCARD"};
inline constexpr Message<StandUpRecordDZ> DZ_HAVE_STAND_UP{Command{410004}, "DZ_HAVE_STAND_UP"};
inline constexpr Message<> DZ_PLAY_START{Command{410005}, "DZ_PLAY_START"};
inline constexpr Message<DealRecordDZ> DZ_SEND_CARD{Command{410006}, "DZ_SEND_CARD"};
inline constexpr Message<FlopRecordDZ> DZ_ROOM_FLOP{Command{410007}, "DZ_ROOM_FLOP"};
inline constexpr Message<BoardCardRecordDZ> DZ_ROOM_ONE_CARD{Command{410008}, "DZ_ROOM_ONE_CARD"};
inline constexpr Message<SettlementDZ> DZ_SETTLEMENT{Command{410009}, "DZ_SETTLEMENT"};
inline constexpr Message<PotRecordDZ> DZ_JACKPOT_CHANGE{Command{410010}, "DZ_JACKPOT_CHANGE"};
inline constexpr Message<BetRecordDZ> DZ_HAVE_BET{Command{410011}, "DZ_HAVE_BET"};
inline constexpr Message<DealerRecordDZ> DZ_DEALER{Command{410012}, "DZ_DEALER"};
inline constexpr Message<> DZ_PLAYING{Command{410013}, "DZ_PLAYING"};
inline constexpr Message<SeatListDZ> DZ_SHOWVIEWS{Command{410014}, "DZ_SHOWVIEWS"};
inline constexpr Message<TipRecordDZ> DZ_TO_REWARD_RESULT{Command{410015}, "DZ_TO_REWARD_RESULT"};
inline constexpr Message<TopUpRecordDZ> DZ_HAVE_ADD_CHIP{Command{410016}, "DZ_HAVE_ADD_CHIP"};
inline constexpr Message<OpenCardsDZ> DZ_OPEN_CARDS{Command{410017}, "DZ_OPEN_CARDS"};
inline constexpr Message<ServerTextDZ> DZ_KICKED_OUT{Command{410018}, "DZ_KICKED_OUT"};

}  // namespace MessagesDZ

/// The codes to send and the events to hear are both the messages above.
namespace VorlaCommand {
using namespace MessagesDZ;
}  // namespace VorlaCommand
namespace VorlaEvent {
using namespace MessagesDZ;
}  // namespace VorlaEvent
}  // namespace vorla::dz
