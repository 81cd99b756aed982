/*
 * Gives the screens one set of names for the events they can listen to, without declaring any
 * reply a second time. Apart from `ExpireEvent`, `StatusChange` and `TalkContent`, which are keys
 * of their own, each name is a reference to a constant in `Protocol::Response`. Its code, event
 * string, payload type and decoder are therefore whatever `Replies.h` says, and a change there
 * reaches the listeners without an edit here. Several names differ between the two sides, so
 * follow the reference and not the spelling.
 */
#pragma once

#include "app/doudizhu/configs/Replies.h"
#include "app/doudizhu/rpc/ConnectionState.h"
#include "engine/core/events/EventKey.h"

namespace vorla::ddz::Events {

namespace Response = Protocol::Response;

/// On the engine's bus, not a board's or the hub's: offline, the player's turn has run out.
inline constexpr EventKey<> ExpireEvent{"ExpireEvent"};

/// What the hub raises. An event that announces a reply is that reply, named here as the table
/// hears it; where several codes raise it, it is the first. A reply that no screen reads travels as
/// a plain `ReplyEvent`.
namespace Network {

// The connection and broadcasts

inline constexpr EventKey<ConnectionState> StatusChange{"network_status_change"};
// Has no payload type: the event says only that the reply came.
inline constexpr const auto& FDResult = Response::Login::FDResult;
// Code 10 raises this through `succeeds`, and codes 11 to 15 raise the same event through `fails`.
// Hearing it therefore does not mean that the login worked.
inline constexpr const auto& LoginServerResult = Response::Login::OK;
inline constexpr const auto& Notice = Response::Broadcast::Notice;
inline constexpr const auto& ShowActivity = Response::Broadcast::ShowActivity;
inline constexpr const auto& HeartBeatResult = Response::HeartBeat::Alive;

// The table

inline constexpr const auto& LoginRoomResult = Response::Game::InitOk;
inline constexpr const auto& JoinQueueResult = Response::Game::Queued;
inline constexpr const auto& PlayerReady = Response::Game::PlayerReady;
inline constexpr const auto& GameReady = Response::Game::GameReady;
// This is the deal, code 1005 with a `DealInfo`. It is easily confused with `PlayerSendCard`, code
// 1017, which carries `PlayedCards`.
inline constexpr const auto& DispatchCard = Response::Game::SendCard;
// The three turn events, for calling, grabbing and sending cards, each carry just a `SeatId` read
// from `callId`. Which kind of turn it is can be told only from the event.
inline constexpr const auto& CallLordTurn = Response::Game::TurnCallLord;
// Shares the payload type `LordDecision` with `GrabLordResult`, though each has a decoder of its
// own.
inline constexpr const auto& CallLordResult = Response::Game::CallLord;
inline constexpr const auto& GrabLordTurn = Response::Game::TurnGrabLord;
inline constexpr const auto& GrabLordResult = Response::Game::GrabLord;
inline constexpr const auto& ConfirmedLord = Response::Game::CallLordOver;
inline constexpr const auto& SendCardTurn = Response::Game::TurnSendCard;
inline constexpr const auto& PlayerSendCard = Response::Game::PlayerSendCard;
inline constexpr const auto& PlayerNotSendCard = Response::Game::PlayerNotSend;
// Codes 1012, 1013 and 1020 all raise this, and it has no payload type, so a listener cannot tell
// from it which of the three came.
inline constexpr const auto& PlayerInvalidSendCard = Response::Game::InvalidCardSender;
inline constexpr const auto& PlayerShowCard = Response::Game::PlayerShowCard;
inline constexpr const auto& TableRateUpdate = Response::Game::TableTimesUpdate;
inline constexpr const auto& GameOver = Response::Game::GameComplete;
inline constexpr const auto& GameRequestReady = Response::Game::RequestReady;
inline constexpr const auto& ContinueGame = Response::Game::ContinueGame;
inline constexpr const auto& TableUserExit = Response::Game::TableUserExit;
// Carries the same payload as `PlayerCancelDelegate`, a seat read from `trustId`; only the event
// tells the start from the end.
inline constexpr const auto& PlayerDelegated = Response::Game::PlayerDelegated;
inline constexpr const auto& PlayerCancelDelegate = Response::Game::PlayerCancelDelegate;
inline constexpr const auto& SendCoinsFree = Response::Game::SendCoinsFree;
inline constexpr const auto& SayToTableInfo = Response::Game::SayToTableInfo;

/// Raised on the hub by a row of the quick-talk list, with the row's index from 0.
inline constexpr EventKey<int> TalkContent{"talk_content"};
// Raised by 2000 on success and by 2001 and 2002 on failure, so a listener has to look at the
// outcome in the payload.
inline constexpr const auto& EditProfile = Response::Game::UpdateSuccess;
// Works the same way with two codes: 4000 succeeds and 4001 fails.
inline constexpr const auto& ExchangeGoldToCoin = Response::Game::ExchangeGoldToCoinOK;
inline constexpr const auto& RechargeOk = Response::Game::RechargeOk;

// Contests, rewards and ranks

inline constexpr const auto& LoginContestSignUpResult = Response::Game::LoginContestSignUpResult;
inline constexpr const auto& ContestSignUpResult = Response::Game::ContestSignUpResult;
inline constexpr const auto& CancelContestSignUpResult = Response::Game::CancelContestSignUpResult;
inline constexpr const auto& GiveUpContestResult = Response::Game::GiveUpContestResult;
inline constexpr const auto& ContestStart = Response::Game::ContestStart;
// `ContestOut`, `ContestEnd` and `ContestFormalEnd` share the payload type `ContestNotice`, so a
// handler that serves more than one must know which event called it.
inline constexpr const auto& ContestOut = Response::Game::ContestOut;
inline constexpr const auto& ContestEnd = Response::Game::ContestEnd;
inline constexpr const auto& ContestFormalEnd = Response::Game::ContestFormalEnd;
inline constexpr const auto& SendContestReward = Response::Game::SendContestReward;
inline constexpr const auto& SendContestWeekReward = Response::Game::SendContestWeekReward;
inline constexpr const auto& InvalidGameModel = Response::Game::InvalidGameModel;
inline constexpr const auto& ChangeSkinResult = Response::Game::ChangeSkinResult;
inline constexpr const auto& BuySkinResult = Response::Game::BuySkinResult;
inline constexpr const auto& LuckyDrawViewResult = Response::Game::LuckyDrawViewResult;
inline constexpr const auto& LuckyDrawResult = Response::Game::LuckyDrawResult;
inline constexpr const auto& LuckyDrawRecordResult = Response::Game::LuckyDrawRecordResult;
inline constexpr const auto& LoginRewardViewResult = Response::Game::LoginRewardViewResult;
inline constexpr const auto& LoginRewardResult = Response::Game::LoginRewardResult;
// The three game ranks have the same payload type and decoder and differ only in code and event
// string: 142 for the day, 144 for this week, 146 for last week.
inline constexpr const auto& GameDayRankResult = Response::Game::GameDayRankResult;
inline constexpr const auto& GameThisWeekRankResult = Response::Game::GameThisWeekRankResult;
inline constexpr const auto& GameLastWeekRankResult = Response::Game::GameLastWeekRankResult;
inline constexpr const auto& ActivityBarResult = Response::Game::ActivityBarResult;
inline constexpr const auto& GiftBagResult = Response::Game::GiftBagResult;

// System and props

inline constexpr const auto& ActivityResult = Response::System::ActivityResult;
inline constexpr const auto& AnnouncementResult = Response::System::AnnouncementResult;
inline constexpr const auto& MailResult = Response::System::MailResult;
inline constexpr const auto& GetFileResult = Response::System::GetFileResult;
inline constexpr const auto& GetTipsResult = Response::System::GetTipsResult;
inline constexpr const auto& RichRankResult = Response::System::RichRankResult;
// Not the same as `GameDayRankResult`: this is code 622 of the System service, that one is code
// 142 of the Game service, and they raise different events.
inline constexpr const auto& EveryDayRankResult = Response::System::EveryDayRankResult;
inline constexpr const auto& EveryWeekRankResult = Response::System::EveryWeekRankResult;
inline constexpr const auto& ModifyAgeResult = Response::System::ModifyAgeResult;
// Carries a `NewMail`, unlike the other System replies, which carry a `ReplyEvent`.
inline constexpr const auto& GetNewMailResult = Response::System::GetNewMailResult;
inline constexpr const auto& ReadMailResult = Response::System::ReadMailResult;
inline constexpr const auto& GetMailAttachmentResult = Response::System::GetMailAttachmentResult;
inline constexpr const auto& DelMailResult = Response::System::DelMailResult;
inline constexpr const auto& GetNewActivityResult = Response::System::GetNewActivityResult;
inline constexpr const auto& GetNewAnnouncementResult = Response::System::GetNewAnnouncementResult;
inline constexpr const auto& ConsumeResult = Response::System::ConsumeResult;
inline constexpr const auto& OpenAdvertisingResult = Response::System::OpenAdvertisingResult;
// The four props events share one payload type, `PropsGiftInfo`.
inline constexpr const auto& PlunderGiftResult = Response::Props::PlunderGiftResult;
inline constexpr const auto& GetPersonalItems = Response::Props::GetPersonalItems;
inline constexpr const auto& GetPublicItems = Response::Props::GetPublicItems;
inline constexpr const auto& GetPropsGift = Response::Props::GetPropsGift;

}  // namespace Network
}  // namespace vorla::ddz::Events
