/*
 * Declares the typed keys through which the connections, the hall's screens and the tables tell
 * one another what has happened. A key fixes its payload type at compile time, or has none. A
 * sender hands an EventKey and its payload to DispatchCustomEvent, and a receiver hands the same
 * key to AddCustomEvent with its node, whose time on the scene bounds the subscription. A Message
 * key also names the VorlaCommand it goes with, while a plain EventKey is tied to no command here.
 * Payload records are merely declared, so code that builds or reads one includes the header that
 * defines it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/config/Message.h"
#include "engine/core/events/EventKey.h"

namespace vorla {

// Only named here, so that a change to one record rebuilds only its readers.
struct ActivityEntry;
struct AwardRecord;
struct BagItem;
struct CancelledContest;
struct ContestPromotion;
struct ContestResult;
struct ContestRoom;
struct ContestStandings;
struct DesignatedGame;
struct EnterGameReply;
struct ExchangeReply;
struct FirstGiftOffer;
struct GamePackConfig;
struct GoldSquareReply;
struct HornMessage;
struct HornList;
class Json;
struct LogoutSummary;
struct LuckyDraw;
struct LuckyGift;
struct MailItem;
struct NoviceGift;
struct OperationBoard;
struct PayState;
struct PromotionRoomInfo;
struct PromotionRoundInfo;
struct PromotionSignUpReply;
struct RankBoardReply;
struct ReceivedGift;
struct RedEnvelopePrize;
struct RedEnvelopeRoomInfo;
struct RedEnvelopeSignUpReply;
struct RedEnvelopeState;
struct RoomEnrollment;
struct RotaryTable;
struct RunningContest;
struct SdkLoginInfo;
struct ShopRow;
struct TicketAward;
struct UseHornReply;
struct UserInfo;
struct WelfareBoard;
// WireId.h defines this with the class keyword, and the declaration keeps the same one: some
// compilers warn when class and struct are mixed for one type, or give its symbols different
// names.
class WireId;

namespace VorlaEvent {

// The connections

inline constexpr EventKey<> CONNECT_SUCCESS{"vl connect success"};
// This is the hall's connection, and one of the three events that OnRequestFailure takes as the
// end of waiting. GAME_CONNECT_CLOSE is a separate key, so losing a game connection does not run
// those handlers.
inline constexpr EventKey<> CONNECT_CLOSE{"vl connect close"};
inline constexpr EventKey<> GAME_CONNECT_SUCCESS{"vl game connect success"};
inline constexpr EventKey<> GAME_CONNECT_FAILED{"vl game connect failed"};
inline constexpr EventKey<> GAME_CONNECT_CLOSE{"vl game connect close"};
inline constexpr EventKey<> SEND_MSG{"vl send message"};
inline constexpr EventKey<> RECEIVE_MSG{"vl receive message"};
// OnRequestFailure listens here with a handler that takes nothing, so the state is lost on that
// path. A screen that must tell one refusal from another subscribes through AddCustomEvent with a
// handler that takes the int.
inline constexpr EventKey<int> MSG_ERROR{"vl server msg error"};  ///< the reply's state
// Has its own key beside MSG_ERROR, so a screen that waits for a reply has to listen to both;
// OnRequestFailure does.
inline constexpr EventKey<> GOLD_NOT_ENOUGH{"vl gold not enough"};

// The hall itself

inline constexpr EventKey<> VORLAKEYPADRELEASED{"VORLAKEYPADRELEASED"};
inline constexpr EventKey<> OPENDDZVIEW{"OPENDDZVIEW"};
inline constexpr EventKey<> OPENHALLVIEW{"OPENHALLVIEW"};
inline constexpr EventKey<> CLICK_HALL_DDZ{"click hall ddz"};
inline constexpr EventKey<> RETURN_TO_MYSELF{"return to myself"};
inline constexpr EventKey<> CLOSE_VIDEO{"vl close video"};
inline constexpr EventKey<> GET_VIDEO_LIST{"vl get video list"};
inline constexpr EventKey<> MARQUEE{"vl marquee"};
inline constexpr Message<std::string> DROP_DOWN_TIPS{VorlaCommand::DROP_DOWN_TIPS,
                                                     "DROP_DOWN_TIPS"};
inline constexpr Message<std::string> ONE_BTN_GENERAL_TIPS{VorlaCommand::ONE_BTN_GENERAL_TIPS,
                                                           "ONE_BTN_GENERAL_TIPS"};
// Carries a text but no command, whereas KICK_USER_OUT has a command and no payload. They are two
// keys, and a handler written for the text of this one cannot get it from the other.
inline constexpr EventKey<std::string> VL_KICKED_OUT{"VL_KICKED_OUT"};
inline constexpr Message<> KICK_USER_OUT{VorlaCommand::KICK_USER_OUT, "vl kick user out"};
inline constexpr Message<> DOWNLOAD_IN_GAME{VorlaCommand::DOWNLOAD_IN_GAME, "vl download in game"};

// Logging in and out

inline constexpr EventKey<> SDK_INIT_SUCCESS{"SDK_INIT_SUCCESS"};
inline constexpr EventKey<SdkLoginInfo> SDK_LOGIN_SUCCESS{"vl sdk login success"};
inline constexpr EventKey<> SDK_EXIT{"vl sdk exit"};
inline constexpr EventKey<> LOGIN_FAILED{"vl login failed"};
inline constexpr EventKey<> LOGIN_SUCCESS{"vl login success"};
// Has the same payload type as GET_USER_INFO, so one handler can serve both, but it has to be
// subscribed to each key separately.
inline constexpr EventKey<UserInfo> RE_LOGIN{"ReLogin"};
inline constexpr EventKey<LogoutSummary> LOGOUT{"vl logout"};

// The player

inline constexpr EventKey<UserInfo> GET_USER_INFO{"vl get user info"};
// 64 bits wide, because amounts can pass the 2,147,483,647 that a 32-bit int holds: 3,000,000,000
// would not fit. The key alone decides the type, so DispatchCustomEvent turns a plain 500 into
// std::int64_t. A handler should take the same width, or a large amount is cut.
inline constexpr EventKey<std::int64_t> GOLD_CHANGE{"vl gold change"};
inline constexpr EventKey<std::int64_t> TICKET_CHANGE{"ticket change"};
inline constexpr EventKey<int> LEVEL_UP{"vl game level up"};
inline constexpr EventKey<int> CHANGE_SEX{"vl change sex"};
// DispatchCustomEvent takes the payload by const reference, and a literal passed to it becomes a
// temporary string that is gone soon after the listeners have run. A handler that needs the text
// later keeps a copy, not a view or a reference.
inline constexpr EventKey<std::string> CHANGE_NAME{"vl change name"};
inline constexpr EventKey<std::string> CHANGE_SIGNATURE{"CHANGE_SIGNATURE"};
inline constexpr EventKey<std::string> CHANGE_HEADPIC{"vl change headpic"};

// Mail, horn and leaderboards

inline constexpr EventKey<> NEW_MAIL_NOTICE{"vl new mail notice"};
inline constexpr EventKey<std::vector<MailItem>> GET_MAIL_LIST{"vl get mial list"};
// Match the id against a list with WireId's own ==, which compares the text of both sides. Send it
// back with ToJson(), which keeps the form in which it came; Text() would turn a number into a
// string.
inline constexpr EventKey<WireId> GET_MAIL{"vl get mail"};
inline constexpr EventKey<WireId> DELETE_MAIL{"vl delete mail"};
inline constexpr Message<UseHornReply> USE_HORN{VorlaCommand::USE_HORN, "USE_HORN"};
inline constexpr Message<HornMessage> PUSH_HORN{VorlaCommand::PUSH_HORN, "PUSH_HORN"};
inline constexpr Message<HornList> HORN_LIST{VorlaCommand::HORN_LIST, "HORN_LIST"};
inline constexpr Message<RankBoardReply> SHOW_RANK{VorlaCommand::SHOW_RANK, "SHOW_RANK"};
inline constexpr EventKey<std::string> GET_RANK_REWARD{"GET_RANK_REWARD"};  ///< its text

// Games

inline constexpr EventKey<> ROOM_GAME_LIST{"room game list"};
inline constexpr EventKey<GamePackConfig> GETNEWGAMECONFIG{"getnewgameconfig"};
// The payload is the reply to a command. ENTER_DESIGNATEDGAME has no command and carries another
// record, so the two cannot share a handler that takes the payload.
inline constexpr Message<EnterGameReply> ENTER_GAME{VorlaCommand::ENTER_GAME, "ENTER_GAME"};
inline constexpr EventKey<DesignatedGame> ENTER_DESIGNATEDGAME{"ENTER_DESIGNATEDGAME"};
inline constexpr EventKey<> LITTLE_GAME_LOAD_COMPLETE{"LITTLE_GAME_LOAD_COMPLETE"};

// Shop, gifts and activities

inline constexpr Message<std::vector<ShopRow>> GET_SHOP_LIST{VorlaCommand::GET_SHOP_LIST,
                                                             "get shop list"};
// Without a payload, this tells a listener only that the message came. The state of a payment
// travels with GET_PAY_STATE, which is a key of its own.
inline constexpr Message<> PUSH_HAVE_PAY{VorlaCommand::PUSH_HAVE_PAY, "PUSH_HAVE_PAY"};
inline constexpr EventKey<PayState> GET_PAY_STATE{"vl get pay state"};
// The list comes as a whole and holds only what runs now, so a listener replaces what it had
// instead of adding to it. An empty list is valid and means that nothing runs.
inline constexpr EventKey<std::vector<ActivityEntry>> GET_ACTIVITY_TYPE{
    "vl get acticity type"};  ///< those that run now
// A bare signal with no gift in it. The gift's data comes with NOVICE_GIFT and the outcome of
// taking it with RECEIVE_NOVICE_GIFT, two different records.
inline constexpr EventKey<> PUSH_NOVICE_GIFT{"PUSH NOVICE GIFT"};
inline constexpr Message<ReceivedGift> RECEIVE_NOVICE_GIFT{VorlaCommand::RECEIVE_NOVICE_GIFT,
                                                           "RECEIVE NOVICE GIFT"};
inline constexpr Message<NoviceGift> NOVICE_GIFT{VorlaCommand::NOVICE_GIFT, "novice gift"};
inline constexpr Message<LuckyGift> LUCKY_GIFT{VorlaCommand::LUCKY_GIFT, "lucky gift"};
inline constexpr Message<FirstGiftOffer> FIRST_GIFT_BUY{VorlaCommand::FIRST_GIFT_BUY,
                                                        "FIRST GIFT BUY"};
inline constexpr Message<RotaryTable> ROTARY_TABLE{VorlaCommand::ROTARY_TABLE, "ROTARY TABLE"};
inline constexpr Message<LuckyDraw> ROTARY_TABLE_LUCKY_DRAW{VorlaCommand::ROTARY_TABLE_LUCKY_DRAW,
                                                            "ROTARY TABLE LUCKY DRAW"};
inline constexpr Message<WelfareBoard> GS_WELFARE_LIST{VorlaCommand::GS_WELFARE_LIST,
                                                       "GS_WELFARE_LIST"};
inline constexpr Message<OperationBoard> GS_OPERATION_LIST{VorlaCommand::GS_OPERATION_LIST,
                                                           "GS_OPERATION_LIST"};
// This key and the two after it share one reply type, so the compiler does not notice if they are
// mixed up. A handler used for several of them has to be told which one it serves.
inline constexpr Message<GoldSquareReply> GS_SEND{VorlaCommand::GS_SEND, "GS_SEND"};
inline constexpr Message<GoldSquareReply> GS_GUESS{VorlaCommand::GS_GUESS, "GS_GUESS"};
inline constexpr Message<GoldSquareReply> GS_SHELVE{VorlaCommand::GS_SHELVE, "GS_SHELVE"};

// Contest rooms and signing up

inline constexpr EventKey<std::vector<ContestRoom>> GET_ROOM_LIST{"vl get room list"};
// Has the same payload type as GET_ROOM_LIST, so a swap of the two compiles. The key alone tells a
// listener whether it was given the list or an addition to it.
inline constexpr EventKey<std::vector<ContestRoom>> ADD_ROOM_LIST{"vl add room list"};
inline constexpr EventKey<> CUR_ROOM_CHANGE{"vl cur room change"};
inline constexpr EventKey<int> ROOM_CUR_PEOPLE_CHANGE{"vl room cur people change"};
inline constexpr Message<RoomEnrollment> ROOM_ENROLL_NUM{VorlaCommand::ROOM_ENROLL_NUM,
                                                         "vl room enroll number"};
inline constexpr EventKey<int> DDZ_SIGN_SUCCESS{
    "vl dou di zhu sign up success"};  ///< the entrants so far
// Shares its record with GAME_OPEN_FAILED; whether the user cancelled or the contest failed to
// open is told by the key and not by the payload type.
inline constexpr EventKey<CancelledContest> GAME_CANCEL{"vl game cancel by user"};
inline constexpr EventKey<CancelledContest> GAME_OPEN_FAILED{"vl game open failed"};
// The time left is part of the key, since the payload is just the room's name. A handler shared
// with GAME_30_NOTICE needs to be told whether 180 or 30 seconds remain.
inline constexpr EventKey<std::string> GAME_180_NOTICE{
    "vl 180s before game start"};  ///< the room's name
inline constexpr EventKey<std::string> GAME_30_NOTICE{
    "vl 30s before game start"};  ///< the room's name
// Carries the room's information under a command. The outcome of signing up arrives under
// SIGN_UP_JJ_DDZ_RESULT, so a screen that waits for it has to listen there as well.
inline constexpr Message<PromotionRoomInfo> SIGN_UP_JJ_DDZ{VorlaCommand::SIGN_UP_JJ_DDZ,
                                                           "SIGN_UP_JJ_DDZ"};
inline constexpr EventKey<PromotionSignUpReply> SIGN_UP_JJ_DDZ_RESULT{"SIGN_UP_JJ_DDZ_RESULT"};
// Announced for a refusal too, so a listener looks at the text before it treats the sign-up as
// withdrawn.
inline constexpr EventKey<std::string> CANCEL_SIGN_UP_JJ_DDZ_RESULT{
    "CANCEL_SIGN_UP_JJ_DDZ_RESULT"};  ///< why not, if refused
inline constexpr Message<RedEnvelopeRoomInfo> RED_ENVELOPE_SIGN_UP_JJ_DDZ{
    VorlaCommand::RED_ENVELOPE_SIGN_UP_JJ_DDZ, "RED_ENVELOPE_SIGN_UP_JJ_DDZ"};
inline constexpr EventKey<RedEnvelopeSignUpReply> RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT{
    "RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT"};
// Uses the same reply record as the sign-up result above, though under its own key, so listeners
// to the sign-up are not run for it.
inline constexpr EventKey<RedEnvelopeSignUpReply> RESURRECTION_RED_ENVELOPE_DDZ{
    "RESURRECTION_RED_ENVELOPE_DDZ"};

// The course of a contest

inline constexpr EventKey<ContestRoom> GAME_START{"vl game start"};
inline constexpr EventKey<RunningContest> CHECK_IS_GAMEING_DDZ{"CHECK_IS_GAMEING_DDZ"};
inline constexpr Message<int> GAME_WAIT_IN_GAME{VorlaCommand::GAME_WAIT_IN_GAME,
                                                "vl wait in game"};  ///< the tables still playing
inline constexpr Message<ContestPromotion> GAME_RISE_IN_GAME{VorlaCommand::GAME_RISE_IN_GAME,
                                                             "vl rise in game"};
// The limit has the same type as the payload of GAME_PUZZLE_LEVEL_UP and GAME_BASE_COIN_UP. A bare
// number does not say which of the three it is, so keep their handlers apart.
inline constexpr EventKey<std::int64_t> GAME_ELIMINATE_IN_GAME{
    "vl eliminate in game"};  ///< the score limit
inline constexpr Message<std::int64_t> GAME_PUZZLE_LEVEL_UP{
    VorlaCommand::GAME_PUZZLE_LEVEL_UP, "vl game puzzle level up"};  ///< the new limit
inline constexpr Message<std::int64_t> GAME_BASE_COIN_UP{VorlaCommand::GAME_BASE_COIN_UP,
                                                         "vl game base coin up"};
inline constexpr Message<ContestStandings> GAME_RANK{VorlaCommand::GAME_RANK, "vl game rank"};
// The return to the lobby follows this by DELAY_TIME_FROM_DDZ, 3 seconds, so what a screen shows
// in answer has to fit into that time.
inline constexpr EventKey<ContestResult> GAME_RESULT{"vl game result"};
inline constexpr Message<PromotionRoundInfo> PROMOTION_JJ_DDZ{VorlaCommand::PROMOTION_JJ_DDZ,
                                                              "PROMOTION_JJ_DDZ"};
inline constexpr EventKey<> PROMOTION_JJ_SUCCESS_DDZ{"PROMOTION_JJ_SUCCESS_DDZ"};

// Red envelopes at the table

inline constexpr EventKey<> RED_ENVELOPE_DDZ_START{"RED_ENVELOPE_DDZ_START"};
inline constexpr EventKey<> RED_ENVELOPE_DDZ_EXIT{"RED_ENVELOPE_DDZ_EXIT"};
inline constexpr Message<RedEnvelopeState> RED_ENVELOPE_STATE_DDZ{
    VorlaCommand::RED_ENVELOPE_STATE_DDZ, "RED_ENVELOPE_STATE_DDZ"};
inline constexpr Message<RedEnvelopePrize> GET_RED_ENVELOPE_DDZ{VorlaCommand::GET_RED_ENVELOPE_DDZ,
                                                                "GET_RED_ENVELOPE_DDZ"};
// The winner is an id as the server sent it. Compare it with another WireId by == to find out
// whose it is, not by the form of its Json.
inline constexpr Message<WireId> NOTICE_GET_RED_ENVELOPE_DDZ{
    VorlaCommand::NOTICE_GET_RED_ENVELOPE_DDZ, "NOTICE_GET_RED_ENVELOPE_DDZ"};  ///< the winner
// The amount may be missing, so a handler checks before it reads the value. An optional that holds
// 0.0 is not empty: testing has_value() keeps a zero amount apart from none. Both 1.5 and
// std::nullopt can be passed to DispatchCustomEvent.
inline constexpr EventKey<std::optional<double>> GET_RED_ENVELOPE_SUCCESS{
    "get red envelope success"};  ///< the amount

// Prizes and the bag

inline constexpr Message<> NOTIFY_THE_REWARD{VorlaCommand::NOTIFY_THE_REWARD, "notify the reward"};
inline constexpr Message<> NOTIFY_THE_BAG{VorlaCommand::NOTIFY_THE_BAG, "NOTIFY_THE_BAG"};
inline constexpr EventKey<> Jump_Red_Envelope{"Jump_Red_Envelope"};
inline constexpr Message<std::vector<TicketAward>> GET_TICKET_LIST{VorlaCommand::GET_TICKET_LIST,
                                                                   "get ticket list"};
// Like the three keys after it, this carries no payload despite its name, so a listener has to
// fetch what it shows from somewhere else.
inline constexpr EventKey<> GET_PODIUM_AWARD{"vl get podium award"};
inline constexpr EventKey<> GET_RED_ENVELOPE{"get red envelope"};
inline constexpr EventKey<> PODIUM_RECORD_LIST{"vl podium record list"};
inline constexpr EventKey<> PODIUM_INFO{"vl podium info"};
// RED_ENVELOPE_LIST has the same payload type, so the key is all that separates the two lists; a
// listener to both must not let one overwrite the other.
inline constexpr Message<std::vector<AwardRecord>> AWARD_RECORD_LIST{
    VorlaCommand::AWARD_RECORD_LIST, "AWARD_RECORD_LIST"};
inline constexpr Message<std::vector<AwardRecord>> RED_ENVELOPE_LIST{
    VorlaCommand::RED_ENVELOPE_LIST, "red envelope list"};
inline constexpr Message<ExchangeReply> RED_ENVELOPE_EXCHANGE{VorlaCommand::RED_ENVELOPE_EXCHANGE,
                                                              "red envelope exchange"};
inline constexpr EventKey<> ITEM_EXCHANGE{"item exchange"};
inline constexpr Message<std::vector<BagItem>> GET_ITEM_LIST{VorlaCommand::GET_ITEM_LIST,
                                                             "vl get item list"};
inline constexpr Message<ExchangeReply> USE_PROPS{VorlaCommand::USE_PROPS, "USE_PROPS"};

// The mini-games, whose replies are passed on undecoded until the games are there to read them

inline constexpr Message<Json> GOLD_EXCHANGE_GAME_CURRENCY{
    VorlaCommand::GOLD_EXCHANGE_GAME_CURRENCY, "gold exchange game currency"};
// As the Json is passed on undecoded, a field that is absent or of the wrong kind is noticed only
// where a game reads it. A stored Json may keep the whole message alive, which is why WireId makes
// a copy of its own.
inline constexpr Message<Json> GAME_CURRENCY_EXCHANGE_GOLD{
    VorlaCommand::GAME_CURRENCY_EXCHANGE_GOLD, "game currency exchange gold"};
inline constexpr Message<Json> MERGE_GAME_CURRENCY{VorlaCommand::MERGE_GAME_CURRENCY,
                                                   "merge game currency"};
inline constexpr Message<Json> FRUIT_MACHINE_START{VorlaCommand::FRUIT_MACHINE_START,
                                                   "fruit machine start"};
inline constexpr Message<Json> VORLA_FISHERMAN_HOOK{VorlaCommand::VORLA_FISHERMAN_HOOK,
                                                    "vorla fisherman hook"};
inline constexpr Message<Json> VORLA_FISHERMAN_NETS{VorlaCommand::VORLA_FISHERMAN_NETS,
                                                    "vorla fisherman nets"};

}  // namespace VorlaEvent
}  // namespace vorla
