/*
 * Declares the builders for everything a player can ask of the game service, and the routes for
 * its replies. The builders return a request and send nothing, so a result that is ignored has no
 * effect.
 */
#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"
#include "app/doudizhu/utils/CardCode.h"

namespace vorla::ddz {
// Declared only, to keep the routing header out of the screens. Code that calls routes() has to
// include ReplyRoutes.h itself, because the type is returned by value.
struct ReplyRoutes;
}

/// Play at the table, contests, rewards, ranks and the profile.
namespace vorla::ddz::GameRPCService {

// The table

DoudizhuRequest loginRoom(std::int64_t roomId, bool isContinue, int modelId = 0);
// Without an argument the hand stays hidden, here and in readyNewRound().
DoudizhuRequest startGame(bool showcard = false);
DoudizhuRequest readyNewRound(bool showcard = false);
DoudizhuRequest callLord(bool calls);
DoudizhuRequest grabLord(bool grabs);
DoudizhuRequest showCard(int showRate = 2);
DoudizhuRequest sendCard(const Cards& cards);
// The answer to a turn when no cards are played.
DoudizhuRequest giveupSendCard();
DoudizhuRequest requestDelegate();
// Undoes requestDelegate(); both go without fields.
DoudizhuRequest cancelDelegate();
DoudizhuRequest exitRoom();
DoudizhuRequest ChangeTable();
DoudizhuRequest sayToTable(int wordId, std::string_view word);

// Contests

DoudizhuRequest loginContestSignUp(int modelId);
DoudizhuRequest refreshContestSignUp(int modelId);
DoudizhuRequest contestSignUp(int modelId);
DoudizhuRequest cancelContestSignUp(int modelId);
DoudizhuRequest giveUpContest(int modelId);
DoudizhuRequest contestFramesComplete();

// Profile, rewards and ranks

DoudizhuRequest editNick(std::string_view nick);
DoudizhuRequest editSex(int sex);
DoudizhuRequest editSign(std::string_view word);
DoudizhuRequest exchangeGoldToCoin(std::int64_t gold);
DoudizhuRequest changeSkin(int propId);
DoudizhuRequest buySkin(int propId);
DoudizhuRequest luckyDrawView();
DoudizhuRequest luckyDraw();
DoudizhuRequest luckyDrawRecord();
DoudizhuRequest loginRewardView();
DoudizhuRequest loginReward();
DoudizhuRequest gameDayRank();
DoudizhuRequest gameThisWeekRank();
DoudizhuRequest gameLastWeekRank();
DoudizhuRequest activityBar();
DoudizhuRequest giftBag(std::string_view giftCode);

ReplyRoutes routes();

}  // namespace vorla::ddz::GameRPCService
