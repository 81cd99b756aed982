#include "app/doudizhu/services/GameRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::GameRPCService {
namespace {

namespace Event = Events::Network;
using Type = Protocol::Request::Game;
using Code = Protocol::Response::Game;

constexpr auto SERVICE = Protocol::Command::Game;
constexpr int YES = 1;
constexpr int NO = 2;

Json onlyIfSet(bool flag) {
  return flag ? Json(true) : Json();
}

Json codesOf(const Cards& cards) {
  Json codes = Json::array();
  for (const CardCode card : cards) {
    codes.push(card.text());
  }
  return codes;
}

/// Only the answer to a request counts, not the server's own reminder.
void onLoginRewardView(EventBus& hub, const DoudizhuReply& reply) {
  if (reply.data["isPush"].integer() != YES) byErrno(Event::LoginRewardViewResult)(hub, reply);
}

}  // namespace

DoudizhuRequest loginRoom(std::int64_t roomId, bool isContinue, int modelId) {
  return {SERVICE,
          Type::Init,
          {{"roomId", roomId}, {"isContinue", int{isContinue}}, {"modelId", modelId}}};
}

DoudizhuRequest startGame(bool showcard) {
  return {SERVICE, Type::Go, {{"showcard", onlyIfSet(showcard)}}};
}

DoudizhuRequest readyNewRound(bool showcard) {
  return {SERVICE, Type::Ready, {{"showcard", onlyIfSet(showcard)}}};
}

DoudizhuRequest callLord(bool calls) {
  return {SERVICE, Type::CallLord, {{"doLord", calls ? YES : NO}}};
}

DoudizhuRequest grabLord(bool grabs) {
  return {SERVICE, Type::GrabLord, {{"grabLord", grabs ? YES : NO}}};
}

DoudizhuRequest showCard(int showRate) {
  return {SERVICE, Type::ShowCard, {{"showRate", showRate}}};
}

DoudizhuRequest sendCard(const Cards& cards) {
  return {SERVICE, Type::SendCard, {{"sendCards", codesOf(cards)}}};
}

DoudizhuRequest giveupSendCard() {
  return {SERVICE, Type::NotFollow};
}

DoudizhuRequest requestDelegate() {
  return {SERVICE, Type::RequestDelegate};
}

DoudizhuRequest cancelDelegate() {
  return {SERVICE, Type::CancelDelegate};
}

DoudizhuRequest exitRoom() {
  return {SERVICE, Type::ExitRoom};
}

DoudizhuRequest ChangeTable() {
  return {SERVICE, Type::ChangeTable};
}

DoudizhuRequest sayToTable(int wordId, std::string_view word) {
  return {SERVICE, Type::SayToTable, {{"wordId", wordId}, {"word", word}}};
}

DoudizhuRequest loginContestSignUp(int modelId) {
  return {SERVICE, Type::LoginContestSignUp, {{"modelId", modelId}}};
}

DoudizhuRequest refreshContestSignUp(int modelId) {
  return {SERVICE, Type::RefreshContestData, {{"modelId", modelId}}};
}

DoudizhuRequest contestSignUp(int modelId) {
  return {SERVICE, Type::ContestSignUp, {{"modelId", modelId}}};
}

DoudizhuRequest cancelContestSignUp(int modelId) {
  return {SERVICE, Type::CancelContestSignUp, {{"modelId", modelId}}};
}

DoudizhuRequest giveUpContest(int modelId) {
  return {SERVICE, Type::GiveUpContest, {{"modelId", modelId}}};
}

DoudizhuRequest contestFramesComplete() {
  return {SERVICE, Type::ContestFramesComplete};
}

DoudizhuRequest editNick(std::string_view nick) {
  return {SERVICE, Type::EditNick, {{"nick", nick}}};
}

DoudizhuRequest editSex(int sex) {
  return {SERVICE, Type::EditSex, {{"sex", sex}}};
}

DoudizhuRequest editSign(std::string_view word) {
  return {SERVICE, Type::EditSignature, {{"word", word}}};
}

DoudizhuRequest exchangeGoldToCoin(std::int64_t gold) {
  return {SERVICE, Type::ExchangeGoldToCoin, {{"gold", gold}}};
}

DoudizhuRequest changeSkin(int propId) {
  return {SERVICE, Type::ChangeSkin, {{"propId", propId}}};
}

DoudizhuRequest buySkin(int propId) {
  return {SERVICE, Type::BuySkin, {{"propId", propId}}};
}

DoudizhuRequest luckyDrawView() {
  return {SERVICE, Type::LuckyDrawView};
}

DoudizhuRequest luckyDraw() {
  return {SERVICE, Type::LuckyDraw};
}

DoudizhuRequest luckyDrawRecord() {
  return {SERVICE, Type::LuckyDrawRecord};
}

DoudizhuRequest loginRewardView() {
  return {SERVICE, Type::LoginRewardView};
}

DoudizhuRequest loginReward() {
  return {SERVICE, Type::LoginReward};
}

DoudizhuRequest gameDayRank() {
  return {SERVICE, Type::GameDayRank};
}

DoudizhuRequest gameThisWeekRank() {
  return {SERVICE, Type::GameThisWeekRank};
}

DoudizhuRequest gameLastWeekRank() {
  return {SERVICE, Type::GameLastWeekRank};
}

DoudizhuRequest activityBar() {
  return {SERVICE, Type::ActivityBar};
}

DoudizhuRequest giftBag(std::string_view giftCode) {
  return {SERVICE, Type::GiftBag, {{"giftCode", giftCode}}};
}

ReplyRoutes routes() {
  std::vector<ReplyRoute> rows{
      {Code::InitOk, raises(Event::LoginRoomResult)},
      {Code::CoinsNoMatchRoom, raises(Event::LoginRoomResult, TableRoomInfo::decodeRefusal)},
      {Code::Queued, raises(Event::JoinQueueResult)},
      {Code::PlayerReady, raisesSeat(Event::PlayerReady, "readyId")},
      {Code::GameReady, raises(Event::GameReady)},
      {Code::SendCard, raises(Event::DispatchCard)},
      {Code::TurnCallLord, raisesSeat(Event::CallLordTurn, "callId")},
      {Code::CallLord, raises(Event::CallLordResult, LordDecision::decodeCall)},
      {Code::TurnGrabLord, raisesSeat(Event::GrabLordTurn, "callId")},
      {Code::GrabLord, raises(Event::GrabLordResult, LordDecision::decodeGrab)},
      {Code::CallLordOver, raises(Event::ConfirmedLord)},
      {Code::TurnSendCard, raisesSeat(Event::SendCardTurn, "callId")},
      {Code::PlayerSendCard, raises(Event::PlayerSendCard)},
      {Code::PlayerNotSend, raisesSeat(Event::PlayerNotSendCard, "callId")},
      {Code::InvalidCardSender, raises(Event::PlayerInvalidSendCard)},
      {Code::InvalidCardNum, raises(Event::PlayerInvalidSendCard)},
      {Code::InvalidCardType, raises(Event::PlayerInvalidSendCard)},
      {Code::PlayerShowCard, raises(Event::PlayerShowCard)},
      {Code::TableTimesUpdate, raises(Event::TableRateUpdate)},
      {Code::GameComplete, raises(Event::GameOver)},
      {Code::RequestReady, raises(Event::GameRequestReady)},
      {Code::ContinueGame, raises(Event::ContinueGame)},
      {Code::TableUserExit, raises(Event::TableUserExit)},
      {Code::PlayerDelegated, raisesSeat(Event::PlayerDelegated, "trustId")},
      {Code::PlayerCancelDelegate, raisesSeat(Event::PlayerCancelDelegate, "trustId")},
      {Code::SendCoinsFree, raises(Event::SendCoinsFree)},
      {Code::SayToTableInfo, raises(Event::SayToTableInfo)},

      {Code::LoginContestSignUpResult, byErrno(Event::LoginContestSignUpResult)},
      {Code::ContestSignUpResult, byErrno(Event::ContestSignUpResult)},
      {Code::CancelContestSignUpResult, byErrno(Event::CancelContestSignUpResult)},
      {Code::ContestStart, succeeds(Event::ContestStart)},
      {Code::GiveUpContestResult, raises(Event::GiveUpContestResult)},
      {Code::ContestOut, raises(Event::ContestOut)},
      {Code::ContestEnd, raises(Event::ContestEnd)},
      {Code::ContestFormalEnd, raises(Event::ContestFormalEnd)},
      {Code::SendContestReward, raises(Event::SendContestReward)},
      {Code::SendContestWeekReward, raises(Event::SendContestWeekReward)},
      {Code::InvalidGameModel, succeeds(Event::InvalidGameModel)},

      {Code::UpdateSuccess, succeeds(Event::EditProfile)},
      {Code::UpdateFailed, fails(Event::EditProfile)},
      {Code::UpdateUnknownErr, fails(Event::EditProfile)},
      {Code::ExchangeGoldToCoinOK, succeeds(Event::ExchangeGoldToCoin)},
      {Code::ExchangeGoldToCoinERROR, fails(Event::ExchangeGoldToCoin)},
      {Code::RechargeOk, succeeds(Event::RechargeOk)},
      {Code::ChangeSkinResult, byErrno(Event::ChangeSkinResult)},
      {Code::BuySkinResult, byErrno(Event::BuySkinResult)},
      {Code::LuckyDrawViewResult, byErrno(Event::LuckyDrawViewResult)},
      {Code::LuckyDrawResult, byErrno(Event::LuckyDrawResult)},
      {Code::LuckyDrawRecordResult, byErrno(Event::LuckyDrawRecordResult)},
      {Code::LoginRewardViewResult, onLoginRewardView},
      {Code::LoginRewardResult, byErrno(Event::LoginRewardResult)},
      {Code::GameDayRankResult, byErrno(Event::GameDayRankResult)},
      {Code::GameThisWeekRankResult, byErrno(Event::GameThisWeekRankResult)},
      {Code::GameLastWeekRankResult, byErrno(Event::GameLastWeekRankResult)},
      {Code::ActivityBarResult, byErrno(Event::ActivityBarResult)},
      {Code::GiftBagResult, byErrno(Event::GiftBagResult)},
  };
  return {SERVICE, std::move(rows)};
}

}  // namespace vorla::ddz::GameRPCService
