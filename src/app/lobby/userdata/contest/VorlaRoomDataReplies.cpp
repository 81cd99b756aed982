// What the server says about the player's own contest.

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/WireId.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"
#include "app/lobby/userdata/records/contest/RedEnvelopeRoomInfo.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"
#include "app/lobby/userdata/records/contest/TableEnvelope.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"

namespace vorla {

// Replies that leave the player's room alone are relayed as events. The others get a handler that
// sets the current room before it raises its event, so that listeners read the new state.
void VorlaRoomData::HandleSignUps() {
  using enum VorlaCommand;
  Relay(VorlaEvent::ROOM_ENROLL_NUM, {"roomId", "roomPlayerNumber"});
  RelayField(VorlaEvent::SIGN_UP_JJ_DDZ, "room_info");
  Relay(VorlaEvent::ENTER_GAME);
  // The reply must have a result, but the event carries none of it; the same pattern returns for
  // other bare events below.
  OnReply(GET_VIDEO_LIST, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::GET_VIDEO_LIST);
  });
  Relay(VorlaEvent::NOTIFY_THE_REWARD);
  Relay(VorlaEvent::NOVICE_GIFT);
  Relay(VorlaEvent::LUCKY_GIFT);

  OnReply(GET_ROOM_CUR_PEOPLE, [this](const Json& result) {
    Require(result, {"currPlayerNumber"});
    // `enrolledRoomId` is not among the required fields, because its fallback 0 has a meaning of
    // its own: signed up for none.
    SetCurrRoomId(result["enrolledRoomId"].integerOr(0));
    DispatchCustomEvent(VorlaEvent::ROOM_CUR_PEOPLE_CHANGE,
                        Decode<int>(result["currPlayerNumber"]));
  });
  OnReply(DDZ_SIGN_IN, [this](const Json& result) {
    Require(result, {"roomPlayerNumber"});
    SignedUp(result["roomId"].integerOr(0), Decode<int>(result["roomPlayerNumber"]));
  });
  OnReply(GAME_CANCEL, [this](const Json& result) {
    Require(result, {"roomId", "roomName", "isFree", "currPlayerNumber"});
    // Both events below find the player signed up for nothing. The copy of the cancelled room
    // remains, since id 0 does not clear it.
    SetCurrRoomId(0);
    DispatchCustomEvent(VorlaEvent::ROOM_CUR_PEOPLE_CHANGE,
                        Decode<int>(result["currPlayerNumber"]));
    DispatchCustomEvent(VorlaEvent::GAME_CANCEL, CancelledContest::From(result));
  });
  OnReply(GAME_OPEN_FAILED, [this](const Json& result) {
    // No entrant count is asked for here, as this handler does not announce one.
    Require(result, {"roomId", "roomName", "isFree"});
    SetCurrRoomId(0);
    DispatchCustomEvent(VorlaEvent::GAME_OPEN_FAILED, CancelledContest::From(result));
  });
  OnReply(SIGN_UP_JJ_DDZ_RESULT, [this](const Json& result) {
    Require(result);
    const auto reply = PromotionSignUpReply::From(result);
    // An empty `msg` means that the sign-up went through. With a refusal the current room stays as
    // it was, and the event goes out in both cases to carry the text.
    if (reply.msg.empty()) SetCurrRoomId(reply.roomId);
    DispatchCustomEvent(VorlaEvent::SIGN_UP_JJ_DDZ_RESULT, reply);
  });
  OnReply(CANCEL_SIGN_UP_JJ_DDZ_RESULT, [this](const Json& result) {
    Require(result);
    const std::string refusal = result["msg"].textOr();
    // Only an accepted cancellation leaves the room; after a refusal the player is still signed
    // up.
    if (refusal.empty()) SetCurrRoomId(0);
    DispatchCustomEvent(VorlaEvent::CANCEL_SIGN_UP_JJ_DDZ_RESULT, refusal);
  });
}

void VorlaRoomData::HandleContests() {
  using enum VorlaCommand;
  // `RelayField` decodes just the named field as the payload, so a reply without it is dropped.
  RelayField(VorlaEvent::GAME_WAIT_IN_GAME, "remainTable");
  RelayField(VorlaEvent::GAME_PUZZLE_LEVEL_UP, "eliminationNumber");
  RelayField(VorlaEvent::GAME_BASE_COIN_UP, "baseCoin");
  Relay(VorlaEvent::GAME_RISE_IN_GAME, {"myRank"});
  // Each of these fields is required: a ranking that lacks just one of them is dropped whole.
  Relay(VorlaEvent::GAME_RANK, {"ranks", "type", "myRank", "playerNum", "tableNum", "roundNum",
                                "eliminationRemainNum", "roomName", "isExtra"});
  Relay(VorlaEvent::PROMOTION_JJ_DDZ);
  OnReply(PROMOTION_JJ_SUCCESS_DDZ, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::PROMOTION_JJ_SUCCESS_DDZ);
  });

  // There is no `Require`, so the room is left even if the reply has no result. Listeners learn of
  // it through `CUR_ROOM_CHANGE`.
  OnReply(ESCAPE_FROM_DDZ, [this](const Json&) { SetCurrRoomId(0); });
  OnReply(GAME_START, [this](const Json& result) {
    Require(result, {"roomId"});
    // For a room without a copy, `StartContest` returns quietly after setting the id, and no start
    // is announced.
    StartContest(result["roomId"].integerOr(0));
  });
  OnReply(CHECK_IS_GAMEING_DDZ, [this](const Json& result) {
    Require(result);
    auto contest = RunningContest::From(result);
    // Room 0 stands for no running contest, and the event then goes out without room details. For
    // any other id, `EnterRoom` ends the handler if it has no copy of the room, so listeners never
    // get a running contest without its room.
    if (contest.roomId != 0) contest.roomDetail = EnterRoom(contest.roomId);
    DispatchCustomEvent(VorlaEvent::CHECK_IS_GAMEING_DDZ, contest);
  });
  OnReply(CHANGE_CUR_ROOM_ROUND, [this](const Json& result) {
    Require(result, {"roomId", "currRoundNumber"});
    const RoomId id = result["roomId"].integerOr(0);
    const int round = result["currRoundNumber"].smallIntegerOr(0);
    // The schedule and the current room hold separate copies. If round 3 arrives for room 7 while
    // the current copy is of room 5, only the schedule changes. No event is raised here.
    _schedule.SetRound(id, round);
    if (_currRoomDetail && _currRoomDetail->id == id) _currRoomDetail->curr_round_number = round;
  });
  OnReply(GAME_ELIMINATE_IN_GAME, [this](const Json& result) {
    Require(result, {"limitScore"});
    // Notes the series for a later `ContinueSignInDDZ`. The player stays in the current room until
    // another message, such as the result, ends it.
    RememberSeries();
    DispatchCustomEvent(VorlaEvent::GAME_ELIMINATE_IN_GAME, result["limitScore"].integerOr(0));
  });
  OnReply(GAME_RESULT, [this](const Json& result) {
    Require(result, {"roomName", "roomId", "myRank", "rewards"});
    const auto outcome = ContestResult::From(result);
    // The order matters: the room of the result is made current so that the copy is of that room,
    // then its series is noted, and only then is the room left. If the copy was of room 5 and the
    // result is for a known room 7, the series of 7 is noted. `CUR_ROOM_CHANGE` is therefore
    // raised twice.
    SetCurrRoomId(outcome.roomId);
    RememberSeries();
    SetCurrRoomId(0);
    DispatchCustomEvent(VorlaEvent::GAME_RESULT, outcome);
  });
}

void VorlaRoomData::HandleRedEnvelopes() {
  using enum VorlaCommand;
  Relay(VorlaEvent::RED_ENVELOPE_SIGN_UP_JJ_DDZ);
  OnReply(RED_ENVELOPE_DDZ_START, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::RED_ENVELOPE_DDZ_START);
  });
  OnReply(RED_ENVELOPE_DDZ_EXIT, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::RED_ENVELOPE_DDZ_EXIT);
  });
  Relay(VorlaEvent::RED_ENVELOPE_STATE_DDZ);
  Relay(VorlaEvent::GET_RED_ENVELOPE_DDZ);
  RelayField(VorlaEvent::NOTICE_GET_RED_ENVELOPE_DDZ, "player_id");

  OnReply(GET_RED_ENVELOPE_SUCCESS, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::GET_RED_ENVELOPE_SUCCESS, result["number"].number());
  });
  OnReply(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, [this](const Json& result) {
    Require(result);
    auto reply = RedEnvelopeSignUpReply::From(result);
    // A refusal skips `EnterRoom`, so its text reaches the listeners and the current room is kept.
    // An accepted sign-up needs a room copy, or the message is dropped here.
    if (reply.msg.empty()) reply.roomDetail = EnterRoom(reply.roomId);
    DispatchCustomEvent(VorlaEvent::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, reply);
  });
  OnReply(RESURRECTION_RED_ENVELOPE_DDZ, [this](const Json& result) {
    Require(result);
    auto reply = RedEnvelopeSignUpReply::From(result);
    // Unlike the sign-up result above, this enters the room without looking at `msg`, so the event
    // is raised only with room details.
    reply.roomDetail = EnterRoom(reply.roomId);
    DispatchCustomEvent(VorlaEvent::RESURRECTION_RED_ENVELOPE_DDZ, reply);
  });
}

}  // namespace vorla
