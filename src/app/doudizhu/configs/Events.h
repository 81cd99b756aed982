#pragma once

#include "app/doudizhu/rpc/ConnectionState.h"
#include "app/doudizhu/services/ContestMessages.h"
#include "app/doudizhu/services/TableMessages.h"
#include "engine/core/events/EventKey.h"

namespace vorla::ddz::Events {

/// On the engine's bus, not a board's or the hub's: offline, the player's turn has run out.
inline constexpr EventKey<> ExpireEvent{"ExpireEvent"};

/// What the hub raises. A reply that no screen reads travels as a plain `ReplyEvent`.
namespace Network {

// The connection and broadcasts

inline constexpr EventKey<ConnectionState> StatusChange{"network_status_change"};
inline constexpr EventKey<> FDResult{"fd_result"};
inline constexpr EventKey<ReplyEvent> LoginServerResult{"network_loginserver_result"};
inline constexpr EventKey<TableNotice> Notice{"notice"};
inline constexpr EventKey<ReplyEvent> ShowActivity{"show_activity"};
inline constexpr EventKey<> HeartBeatResult{"heart_beat_result"};

// The table

inline constexpr EventKey<TableRoomInfo> LoginRoomResult{"network_loginroom_result"};
inline constexpr EventKey<> JoinQueueResult{"network_joinqueue_result"};
inline constexpr EventKey<SeatId> PlayerReady{"network_player_ready"};
inline constexpr EventKey<TableSeating> GameReady{"network_gameready"};
inline constexpr EventKey<DealInfo> DispatchCard{"network_dispatchcard"};
inline constexpr EventKey<SeatId> CallLordTurn{"network_calllord_turn"};
inline constexpr EventKey<LordDecision> CallLordResult{"network_calllord_result"};
inline constexpr EventKey<SeatId> GrabLordTurn{"network_grablord_turn"};
inline constexpr EventKey<LordDecision> GrabLordResult{"network_grablord_result"};
inline constexpr EventKey<LordInfo> ConfirmedLord{"network_confirmed_lord"};
inline constexpr EventKey<SeatId> SendCardTurn{"network_sendcard_turn"};
inline constexpr EventKey<PlayedCards> PlayerSendCard{"network_player_sendcard"};
inline constexpr EventKey<SeatId> PlayerNotSendCard{"network_player_notsendcard"};
inline constexpr EventKey<> PlayerInvalidSendCard{"network_sendcard_invalid"};
inline constexpr EventKey<ShownHand> PlayerShowCard{"network_player_showcard"};
inline constexpr EventKey<RateChange> TableRateUpdate{"network_tablerate_update"};
inline constexpr EventKey<SettlementRecord> GameOver{"network_gameover"};
inline constexpr EventKey<> GameRequestReady{"network_game_requestready"};
inline constexpr EventKey<> ContinueGame{"continue_game"};
inline constexpr EventKey<> TableUserExit{"table_user_exit"};
inline constexpr EventKey<SeatId> PlayerDelegated{"network_player_delegated"};
inline constexpr EventKey<SeatId> PlayerCancelDelegate{"network_player_canceldelegate"};
inline constexpr EventKey<FreeCoins> SendCoinsFree{"send_coins_free"};
inline constexpr EventKey<TableTalk> SayToTableInfo{"say_to_table_info"};

/// Raised on the hub by a row of the quick-talk list, with the row's index from 0.
inline constexpr EventKey<int> TalkContent{"talk_content"};
inline constexpr EventKey<ReplyEvent> EditProfile{"network_editprofile"};
inline constexpr EventKey<ReplyEvent> ExchangeGoldToCoin{"exchange_gold_to_coin"};
inline constexpr EventKey<ReplyEvent> RechargeOk{"recharge_ok"};

// Contests, rewards and ranks

inline constexpr EventKey<ReplyEvent> LoginContestSignUpResult{"login_contest_signup_result"};
inline constexpr EventKey<ReplyEvent> ContestSignUpResult{"contest_signup_result"};
inline constexpr EventKey<ReplyEvent> CancelContestSignUpResult{"cancel_contest_signup_result"};
inline constexpr EventKey<ContestGiveUp> GiveUpContestResult{"give_up_contest_result"};
inline constexpr EventKey<ReplyEvent> ContestStart{"contest_start"};
inline constexpr EventKey<ContestNotice> ContestOut{"contest_out"};
inline constexpr EventKey<ContestNotice> ContestEnd{"contest_end"};
inline constexpr EventKey<ContestNotice> ContestFormalEnd{"contest_formal_end"};
inline constexpr EventKey<ContestReward> SendContestReward{"send_contest_reward"};
inline constexpr EventKey<ContestReward> SendContestWeekReward{"send_contest_week_reward"};
inline constexpr EventKey<ReplyEvent> InvalidGameModel{"invalid_game_model"};
inline constexpr EventKey<ReplyEvent> ChangeSkinResult{"change_skin_result"};
inline constexpr EventKey<ReplyEvent> BuySkinResult{"buy_skin_result"};
inline constexpr EventKey<ReplyEvent> LuckyDrawViewResult{"lucky_draw_view_result"};
inline constexpr EventKey<ReplyEvent> LuckyDrawResult{"lucky_draw_result"};
inline constexpr EventKey<ReplyEvent> LuckyDrawRecordResult{"lucky_draw_record_result"};
inline constexpr EventKey<ReplyEvent> LoginRewardViewResult{"login_reward_view_result"};
inline constexpr EventKey<ReplyEvent> LoginRewardResult{"login_reward_result"};
inline constexpr EventKey<ReplyEvent> GameDayRankResult{"game_day_rank_result"};
inline constexpr EventKey<ReplyEvent> GameThisWeekRankResult{"game_this_week_rank_result"};
inline constexpr EventKey<ReplyEvent> GameLastWeekRankResult{"game_last_week_rank_result"};
inline constexpr EventKey<ReplyEvent> ActivityBarResult{"activity_bar_result"};
inline constexpr EventKey<ReplyEvent> GiftBagResult{"gift_bag_result"};

// System and props

inline constexpr EventKey<ReplyEvent> ActivityResult{"activity_result"};
inline constexpr EventKey<ReplyEvent> AnnouncementResult{"announcement_result"};
inline constexpr EventKey<ReplyEvent> MailResult{"mail_result"};
inline constexpr EventKey<ReplyEvent> GetFileResult{"get_file_result"};
inline constexpr EventKey<ReplyEvent> GetTipsResult{"get_tips_result"};
inline constexpr EventKey<ReplyEvent> RichRankResult{"rich_rank_result"};
inline constexpr EventKey<ReplyEvent> EveryDayRankResult{"every_day_rank_result"};
inline constexpr EventKey<ReplyEvent> EveryWeekRankResult{"every_week_rank_result"};
inline constexpr EventKey<ReplyEvent> ModifyAgeResult{"modify_age_result"};
inline constexpr EventKey<NewMail> GetNewMailResult{"get_new_mail_result"};
inline constexpr EventKey<ReplyEvent> ReadMailResult{"read_mail_result"};
inline constexpr EventKey<ReplyEvent> GetMailAttachmentResult{"get_mail_attachment_result"};
inline constexpr EventKey<ReplyEvent> DelMailResult{"del_mail_result"};
inline constexpr EventKey<ReplyEvent> GetNewActivityResult{"get_new_activity_result"};
inline constexpr EventKey<ReplyEvent> GetNewAnnouncementResult{"get_new_announcement_result"};
inline constexpr EventKey<ReplyEvent> ConsumeResult{"consume_result"};
inline constexpr EventKey<ReplyEvent> OpenAdvertisingResult{"open_advertising_result"};
inline constexpr EventKey<PropsGiftInfo> PlunderGiftResult{"plunder_gift_result"};
inline constexpr EventKey<PropsGiftInfo> GetPersonalItems{"get_personal_items"};
inline constexpr EventKey<PropsGiftInfo> GetPublicItems{"get_public_items"};
inline constexpr EventKey<PropsGiftInfo> GetPropsGift{"get_props_gift"};

}  // namespace Network
}  // namespace vorla::ddz::Events
