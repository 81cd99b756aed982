/*
 * Declares the replies and pushes that become events, one constant to a code, in a namespace for
 * each service. Each namespace has its own `Reply`, which fixes the `Command`, so a constant
 * states only its payload type, decoder, code and event string. As the service is part of the
 * type, equal numbers do not clash: 106 is `GetFileResult` in System, `CancelContestSignUpResult`
 * in Game and `GetPropsGift` in Props. `Events::Network` refers to these constants under the names
 * that the screens use, so renaming one here means changing the reference there.
 */
#pragma once

#include "app/doudizhu/rpc/Reply.h"

/// The `code` of every reply and push, which is unique only within its service, each declared once
/// with the event that it raises on the hub. Where several codes raise one event, the later ones
/// are made from the first with `on`; a code that raises nothing is only a number.
namespace vorla::ddz::Protocol::Response {

namespace HeartBeat {
// Without arguments the payload is `void`. With a payload alone, `DEFAULT_DECODER` for that type
// is used, so a reply names a decoder only where the default does not fit.
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::HeartBeat, Payload, Decode>;

// The code is 0, the same number as the `Alive` request; the two are told apart by direction, not
// by value.
inline constexpr Reply<> Alive{0, "heart_beat_result"};
}  // namespace HeartBeat

namespace Login {
// The decoder's type depends on `Payload`, so a decoder that does not fit the payload is refused
// when compiling.
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::Login, Payload, Decode>;

inline constexpr Reply<> FDResult{8, "fd_result"};
// The five failures below are built from this constant, so it has to be declared before them.
inline constexpr Reply<ReplyEvent, succeeds> OK{10, "network_loginserver_result"};
// `on<fails>` changes the code and the decoder and keeps the event: 11 raises
// `network_loginserver_result` just as 10 does. A new failure code of the login belongs here in
// the same form, or the listeners of `LoginServerResult` will not hear it.
inline constexpr auto NoDevice = OK.on<fails>(11);
inline constexpr auto ErrorDevice = OK.on<fails>(12);
inline constexpr auto NotReg = OK.on<fails>(13);
inline constexpr auto NoNum = OK.on<fails>(14);
inline constexpr auto LoginFailed = OK.on<fails>(15);
}  // namespace Login

namespace Broadcast {
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::Broadcast, Payload, Decode>;

inline constexpr Reply<TableNotice> Notice{301, "notice"};
inline constexpr Reply<ReplyEvent, succeeds> ShowActivity{306, "show_activity"};
}  // namespace Broadcast

namespace System {
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::System, Payload, Decode>;

// Each code in this namespace is one above the `t` of its request in `Request::System`: `GetFile`
// 105 gives 106, and `EveryWeekRank` 631 gives 632. One code with `byErrno` serves each request,
// with no separate code for failure.
inline constexpr Reply<ReplyEvent, byErrno> GetFileResult{106, "get_file_result"};
inline constexpr Reply<ReplyEvent, byErrno> GetTipsResult{108, "get_tips_result"};
// Needs no decoder argument, because `NewMail` goes through the default one.
inline constexpr Reply<NewMail> GetNewMailResult{112, "get_new_mail_result"};
inline constexpr Reply<ReplyEvent, byErrno> GetNewActivityResult{130, "get_new_activity_result"};
inline constexpr Reply<ReplyEvent, byErrno> GetNewAnnouncementResult{132,
                                                                     "get_new_announcement_result"};
inline constexpr Reply<ReplyEvent, byErrno> ModifyAgeResult{208, "modify_age_result"};
inline constexpr Reply<ReplyEvent, byErrno> MailResult{212, "mail_result"};
inline constexpr Reply<ReplyEvent, byErrno> ReadMailResult{214, "read_mail_result"};
inline constexpr Reply<ReplyEvent, byErrno> GetMailAttachmentResult{216,
                                                                    "get_mail_attachment_result"};
inline constexpr Reply<ReplyEvent, byErrno> DelMailResult{218, "del_mail_result"};
inline constexpr Reply<ReplyEvent, byErrno> ConsumeResult{232, "consume_result"};
inline constexpr Reply<ReplyEvent, byErrno> ActivityResult{402, "activity_result"};
inline constexpr Reply<ReplyEvent, byErrno> OpenAdvertisingResult{404, "open_advertising_result"};
inline constexpr Reply<ReplyEvent, byErrno> AnnouncementResult{432, "announcement_result"};
inline constexpr Reply<ReplyEvent, byErrno> RichRankResult{612, "rich_rank_result"};
inline constexpr Reply<ReplyEvent, byErrno> EveryDayRankResult{622, "every_day_rank_result"};
inline constexpr Reply<ReplyEvent, byErrno> EveryWeekRankResult{632, "every_week_rank_result"};
}  // namespace System

namespace Game {
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::Game, Payload, Decode>;

// Contests, rewards and ranks

inline constexpr Reply<ReplyEvent, byErrno> LoginContestSignUpResult{102,
                                                                     "login_contest_signup_result"};
// Replies to requests follow the same step of one here: `ContestSignUp` 103 gives 104, and
// `GiftBag` 149 gives 150.
inline constexpr Reply<ReplyEvent, byErrno> ContestSignUpResult{104, "contest_signup_result"};
inline constexpr Reply<ReplyEvent, byErrno> CancelContestSignUpResult{
    106, "cancel_contest_signup_result"};
// `Request::Game` has no 107, so this code does not pair with a request as its neighbours do.
inline constexpr Reply<ReplyEvent, succeeds> ContestStart{108, "contest_start"};
// Answers `GiveUpContest` 109, but with a payload type of its own in place of `ReplyEvent`.
inline constexpr Reply<ContestGiveUp> GiveUpContestResult{110, "give_up_contest_result"};
// Code 112 is also `GetNewMailResult` in System; only the service separates them.
inline constexpr Reply<ContestNotice> ContestOut{112, "contest_out"};
inline constexpr Reply<ContestNotice> ContestEnd{114, "contest_end"};
inline constexpr Reply<ContestNotice> ContestFormalEnd{116, "contest_formal_end"};
// The single and the weekly reward share `ContestReward` and are told apart by code, 118 or 120,
// and by event.
inline constexpr Reply<ContestReward> SendContestReward{118, "send_contest_reward"};
inline constexpr Reply<ContestReward> SendContestWeekReward{120, "send_contest_week_reward"};
inline constexpr Reply<ReplyEvent, succeeds> InvalidGameModel{122, "invalid_game_model"};
inline constexpr Reply<ReplyEvent, byErrno> ChangeSkinResult{124, "change_skin_result"};
inline constexpr Reply<ReplyEvent, byErrno> BuySkinResult{126, "buy_skin_result"};
inline constexpr Reply<ReplyEvent, byErrno> LuckyDrawViewResult{132, "lucky_draw_view_result"};
inline constexpr Reply<ReplyEvent, byErrno> LuckyDrawResult{134, "lucky_draw_result"};
inline constexpr Reply<ReplyEvent, byErrno> LuckyDrawRecordResult{136, "lucky_draw_record_result"};
inline constexpr Reply<ReplyEvent, byErrno> LoginRewardViewResult{138, "login_reward_view_result"};
inline constexpr Reply<ReplyEvent, byErrno> LoginRewardResult{140, "login_reward_result"};
inline constexpr Reply<ReplyEvent, byErrno> GameDayRankResult{142, "game_day_rank_result"};
inline constexpr Reply<ReplyEvent, byErrno> GameThisWeekRankResult{144,
                                                                   "game_this_week_rank_result"};
inline constexpr Reply<ReplyEvent, byErrno> GameLastWeekRankResult{146,
                                                                   "game_last_week_rank_result"};
inline constexpr Reply<ReplyEvent, byErrno> ActivityBarResult{148, "activity_bar_result"};
inline constexpr Reply<ReplyEvent, byErrno> GiftBagResult{150, "gift_bag_result"};

// The table

/// Not signed in on this server: raises nothing.
inline constexpr int NoLogin = 1000;
// From here the codes start at 1000 and no longer follow from the number of a request.
inline constexpr Reply<> Queued{1001, "network_joinqueue_result"};
/// Raises nothing.
inline constexpr int TableReady = 1002;
// `seatIn` takes the name of the field that holds the seat, which varies between replies:
// `readyId` here, `callId` for turns and passes, `trustId` for delegation. All of them give the
// listener the same `SeatId`.
inline constexpr Reply<SeatId, seatIn<"readyId">> PlayerReady{1003, "network_player_ready"};
inline constexpr Reply<TableSeating> GameReady{1004, "network_gameready"};
// The server dealing a hand, not a player's move; that one is `PlayerSendCard`, 1017.
inline constexpr Reply<DealInfo> SendCard{1005, "network_dispatchcard"};
// `LordDecision` has one decoder for a call and another for a grab, so the default cannot serve
// both and each reply names its own. Swapping the two would still compile if their signatures
// match.
inline constexpr Reply<LordDecision, fromData<LordDecision::decodeCall>> CallLord{
    1006, "network_calllord_result"};
inline constexpr Reply<LordInfo> CallLordOver{1007, "network_confirmed_lord"};
inline constexpr Reply<SeatId, seatIn<"callId">> TurnCallLord{1008, "network_calllord_turn"};
inline constexpr Reply<SeatId, seatIn<"callId">> TurnSendCard{1009, "network_sendcard_turn"};
inline constexpr Reply<> ContinueGame{1010, "continue_game"};
inline constexpr Reply<SeatId, seatIn<"callId">> TurnGrabLord{1011, "network_grablord_turn"};
inline constexpr Reply<> InvalidCardSender{1012, "network_sendcard_invalid"};
// Without a template argument `on` is given only the new code, so this one raises
// `network_sendcard_invalid` as 1012 does.
inline constexpr auto InvalidCardNum = InvalidCardSender.on(1013);
inline constexpr Reply<SettlementRecord> GameComplete{1014, "network_gameover"};
inline constexpr Reply<TableRoomInfo> InitOk{1015, "network_loginroom_result"};
inline constexpr Reply<LordDecision, fromData<LordDecision::decodeGrab>> GrabLord{
    1016, "network_grablord_result"};
inline constexpr Reply<PlayedCards> PlayerSendCard{1017, "network_player_sendcard"};
inline constexpr Reply<SeatId, seatIn<"callId">> PlayerNotSend{1018, "network_player_notsendcard"};
inline constexpr Reply<ShownHand> PlayerShowCard{1019, "network_player_showcard"};
// The third code of `InvalidCardSender`, placed here to keep the list in numeric order.
inline constexpr auto InvalidCardType = InvalidCardSender.on(1020);
inline constexpr Reply<RateChange> TableTimesUpdate{1021, "network_tablerate_update"};
inline constexpr Reply<> RequestReady{1023, "network_game_requestready"};
inline constexpr Reply<FreeCoins> SendCoinsFree{1024, "send_coins_free"};
inline constexpr Reply<> TableUserExit{1025, "table_user_exit"};
// A refusal raises the same event as `InitOk`, so a screen that waits to enter a room hears either
// answer in one place. It is still a `TableRoomInfo`, but filled by `decodeRefusal`.
inline constexpr auto CoinsNoMatchRoom = InitOk.on<fromData<TableRoomInfo::decodeRefusal>>(1027);
inline constexpr Reply<SeatId, seatIn<"trustId">> PlayerDelegated{1028, "network_player_delegated"};
inline constexpr Reply<SeatId, seatIn<"trustId">> PlayerCancelDelegate{
    1029, "network_player_canceldelegate"};

// Profile, talk and money

inline constexpr Reply<ReplyEvent, succeeds> UpdateSuccess{2000, "network_editprofile"};
inline constexpr auto UpdateFailed = UpdateSuccess.on<fails>(2001);
inline constexpr auto UpdateUnknownErr = UpdateSuccess.on<fails>(2002);
inline constexpr Reply<TableTalk> SayToTableInfo{3000, "say_to_table_info"};
inline constexpr Reply<ReplyEvent, succeeds> ExchangeGoldToCoinOK{4000, "exchange_gold_to_coin"};
inline constexpr auto ExchangeGoldToCoinERROR = ExchangeGoldToCoinOK.on<fails>(4001);
// Stands alone: no failing code is made from it, unlike 4000 with its 4001.
inline constexpr Reply<ReplyEvent, succeeds> RechargeOk{4002, "recharge_ok"};
}  // namespace Game

namespace Props {
template <class Payload = void, ReplyDecoder<Payload> Decode = DEFAULT_DECODER<Payload>>
using Reply = ServiceReply<Command::Props, Payload, Decode>;

// All four props replies decode to `PropsGiftInfo` by the default decoder, so they differ only in
// code and event.
inline constexpr Reply<PropsGiftInfo> GetPersonalItems{102, "get_personal_items"};
inline constexpr Reply<PropsGiftInfo> GetPublicItems{104, "get_public_items"};
inline constexpr Reply<PropsGiftInfo> GetPropsGift{106, "get_props_gift"};
// The only one of the four with a request in `Request::Props`: `PlunderGift` 107 gives 108.
inline constexpr Reply<PropsGiftInfo> PlunderGiftResult{108, "plunder_gift_result"};
}  // namespace Props

}  // namespace vorla::ddz::Protocol::Response
