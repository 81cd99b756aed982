/*
 * Builds the requests of the game service and lists the replies that the client takes from it. A
 * builder only puts together the service, a request type and the fields, and returns them by
 * value; sending is left to the caller. The answer does not come back through the builder but
 * arrives later under one of the codes in routes(). The functions share no state.
 */
#include "app/doudizhu/services/GameRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::GameRPCService {
namespace {

using Type = Protocol::Request::Game;
namespace Code = Protocol::Response::Game;

constexpr auto SERVICE = Protocol::Command::Game;
// The call and the grab are answered with 1 or 2, so a refusal is a value of its own and not 0.
constexpr int YES = 1;
constexpr int NO = 2;

// False gives an empty Json instead of a JSON false, so the two builders that use this never send
// the flag as false.
Json onlyIfSet(bool flag) {
  return flag ? Json(true) : Json();
}

// Writes the cards as a JSON array of their text codes, in the order given. No cards give an empty
// array, not a null.
Json codesOf(const Cards& cards) {
  Json codes = Json::array();
  for (const CardCode card : cards) {
    codes.push(card.text());
  }
  return codes;
}

/// Only the answer to a request counts, not the server's own reminder.
void onLoginRewardView(EventBus& hub, const DoudizhuReply& reply) {
  // The handler that relay() makes is run by hand, so that a reply with isPush 1 can be dropped
  // first. A reply without isPush passes, because an empty optional is not equal to 1.
  if (reply.data["isPush"].integer() != YES) relay(Code::LoginRewardViewResult)(hub, reply);
}

}  // namespace

// The flag goes out as a number, 1 for true and 0 for false, unlike the 1 and 2 of callLord().
// modelId is sent even when it is the default 0.
DoudizhuRequest loginRoom(std::int64_t roomId, bool isContinue, int modelId) {
  return {SERVICE,
          Type::Init,
          {{"roomId", roomId}, {"isContinue", int{isContinue}}, {"modelId", modelId}}};
}

DoudizhuRequest startGame(bool showcard) {
  return {SERVICE, Type::Go, {{"showcard", onlyIfSet(showcard)}}};
}

// Carries the same field as startGame() but another request type, so the two cannot stand in for
// each other.
DoudizhuRequest readyNewRound(bool showcard) {
  return {SERVICE, Type::Ready, {{"showcard", onlyIfSet(showcard)}}};
}

// Declining is a request too: callLord(false) sends doLord 2, where sending nothing would leave
// the server without an answer.
DoudizhuRequest callLord(bool calls) {
  return {SERVICE, Type::CallLord, {{"doLord", calls ? YES : NO}}};
}

// Same coding as callLord() under another field name: grabLord(true) sends 1 and grabLord(false)
// sends 2.
DoudizhuRequest grabLord(bool grabs) {
  return {SERVICE, Type::GrabLord, {{"grabLord", grabs ? YES : NO}}};
}

DoudizhuRequest showCard(int showRate) {
  return {SERVICE, Type::ShowCard, {{"showRate", showRate}}};
}

// The cards are not checked against the rules here. The server's refusals have codes of their own
// in routes(), such as InvalidCardType.
DoudizhuRequest sendCard(const Cards& cards) {
  return {SERVICE, Type::SendCard, {{"sendCards", codesOf(cards)}}};
}

// Passing has its own request type and is not a sendCard() with an empty list.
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

// Both the number and the text of the phrase are sent, and nothing here checks that they belong
// together.
DoudizhuRequest sayToTable(int wordId, std::string_view word) {
  return {SERVICE, Type::SayToTable, {{"wordId", wordId}, {"word", word}}};
}

// The contest builders from here to giveUpContest() differ only in their request type; modelId is
// what tells the server which contest is meant.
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

// The amount is passed on as it is. The outcome comes under one of two codes, ExchangeGoldToCoinOK
// or ExchangeGoldToCoinERROR, so a caller has to listen for both.
DoudizhuRequest exchangeGoldToCoin(std::int64_t gold) {
  return {SERVICE, Type::ExchangeGoldToCoin, {{"gold", gold}}};
}

DoudizhuRequest changeSkin(int propId) {
  return {SERVICE, Type::ChangeSkin, {{"propId", propId}}};
}

// Takes the same propId as changeSkin(); only the request type tells buying from putting on.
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

// Asks for the view only; loginReward() is a separate request. The reply to this one passes
// through onLoginRewardView() before it reaches the hub.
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

// A code listed alone needs no handler of its own, while a pair names one, as
// LoginRewardViewResult does. A new reply has to be added here as well as to the protocol.
ReplyRoutes routes() {
  return {SERVICE,
          {
              Code::InitOk,
              Code::CoinsNoMatchRoom,
              Code::Queued,
              Code::PlayerReady,
              Code::GameReady,
              Code::SendCard,
              Code::TurnCallLord,
              Code::CallLord,
              Code::TurnGrabLord,
              Code::GrabLord,
              Code::CallLordOver,
              Code::TurnSendCard,
              Code::PlayerSendCard,
              Code::PlayerNotSend,
              Code::InvalidCardSender,
              Code::InvalidCardNum,
              Code::InvalidCardType,
              Code::PlayerShowCard,
              Code::TableTimesUpdate,
              Code::GameComplete,
              Code::RequestReady,
              Code::ContinueGame,
              Code::TableUserExit,
              Code::PlayerDelegated,
              Code::PlayerCancelDelegate,
              Code::SendCoinsFree,
              Code::SayToTableInfo,

              Code::LoginContestSignUpResult,
              Code::ContestSignUpResult,
              Code::CancelContestSignUpResult,
              Code::ContestStart,
              Code::GiveUpContestResult,
              Code::ContestOut,
              Code::ContestEnd,
              Code::ContestFormalEnd,
              Code::SendContestReward,
              Code::SendContestWeekReward,
              Code::InvalidGameModel,

              Code::UpdateSuccess,
              Code::UpdateFailed,
              Code::UpdateUnknownErr,
              Code::ExchangeGoldToCoinOK,
              Code::ExchangeGoldToCoinERROR,
              Code::RechargeOk,
              Code::ChangeSkinResult,
              Code::BuySkinResult,
              Code::LuckyDrawViewResult,
              Code::LuckyDrawResult,
              Code::LuckyDrawRecordResult,
              {Code::LoginRewardViewResult, onLoginRewardView},
              Code::LoginRewardResult,
              Code::GameDayRankResult,
              Code::GameThisWeekRankResult,
              Code::GameLastWeekRankResult,
              Code::ActivityBarResult,
              Code::GiftBagResult,
          }};
}

}  // namespace vorla::ddz::GameRPCService
