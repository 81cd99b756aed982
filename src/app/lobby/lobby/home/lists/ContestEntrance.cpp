/*
 * Leads the player from the list of contest rooms into a game. Choose keeps the room and asks the
 * server whether a contest is already running; the answer either resumes that contest or opens the
 * sign-up box for the chosen room. Further events confirm the sign-up, warn that the start is
 * near, start the game or tell of a contest that will not take place. Handlers that need the
 * object's state are members, and the rest are free functions.
 */
#include "app/lobby/lobby/home/lists/ContestEntrance.h"

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/home/lists/VorlaLandlordRoomCell.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/core/Log.h"

namespace vorla {
namespace {

constexpr int LAST_CALL_SECONDS = 30;
constexpr const char* SIGN_UP_AGAIN_IMAGE = "vl_game_continue_signin.png";

// Resuming, a red envelope sign-up, a resurrection and GAME_START all enter the game here, with
// the room passed along to the new module.
void ShowGameStart(const ContestRoom& room) {
  G_VorlaMainMgr->ChangeModule(MODULE::DDZ, MODULE::LOBBY, room);
}

// Each kind of contest has its own box, and a kind that is not listed opens nothing.
void OpenSignUp(const ContestRoom& room) {
  switch (room.enroll_type) {
    case ContestKind::PromotionContest: OpenBox(BOX_TYPE::MB_DDZ_SIGN_UP, room); break;
    case ContestKind::RedEnvelopeContest:
      OpenBox(BOX_TYPE::MB_DDZ_RED_ENVELOPE_SIGN_UP, room);
      break;
    case ContestKind::ClassicContest: OpenBox(BOX_TYPE::MB_SIGN_IN, room); break;
  }
}

void ResumeContest(const RunningContest& contest) {
  // The room is copied because the box can call this after the event's contest is gone. A contest
  // without a room leaves the player in the lobby.
  const auto resume = [room = contest.roomDetail] {
    if (room) ShowGameStart(*room);
  };
  // Without a message the game is entered at once; with one, the player first has to press the
  // left button.
  if (contest.msg.empty()) return resume();
  OpenBox(BOX_TYPE::MB_TWO_BUTTON,
          {.text = contest.msg, .onLeft = resume, .leftImage = "vl_game_goto_button.png"});
}

// The event brings only the number of entrants, so the room comes from the stored current room. If
// there is none, a warning is logged and no box opens.
void OnSignedUp(int entrants) {
  if (const auto& room = G_VorlaAllData->GetRoomData().GetCurrRoomDetail()) {
    OpenBox(BOX_TYPE::MB_SIGN_IN_SUCCESS, *room, entrants);
  } else {
    logWarning("a sign-up was confirmed for no known room");
  }
}

void OnPromotionSignUp(const PromotionSignUpReply& reply) {
  // Any message ends the handling with a tip, so the waiting box opens only when msg is empty.
  if (!reply.msg.empty()) return ShowTips(reply.msg);
  OpenBox(BOX_TYPE::MB_DDZ_SIGN_UP_WAITING, reply.list);
}

// An empty msg must come with a roomDetail, because value() throws without one. When there is a
// message, free_relief_count decides between the box for too little gold, which gets the whole
// reply, and a plain tip.
void OnRedEnvelopeSignUp(const RedEnvelopeSignUpReply& reply) {
  if (reply.msg.empty()) {
    auto room = reply.roomDetail.value();
    // The flag arrives in the reply beside the room, so it is written into a copy of the room to
    // reach the game with it.
    room.is_auto_enter = reply.is_auto_enter;
    ShowGameStart(room);
  } else if (reply.free_relief_count) {
    OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH_REDDZ, reply);
  } else {
    ShowTips(reply.msg);
  }
}

void OnResurrection(const RedEnvelopeSignUpReply& reply) {
  if (!reply.msg.empty()) return ShowTips(reply.msg);
  // As with the sign-up, a reply without a message has to carry the room.
  ShowGameStart(reply.roomDetail.value());
}

void AnnounceStartInTwoMinutes(const std::string& roomName) {
  OpenBox(BOX_TYPE::MB_ONE_BUTTON,
          {.text = fmt::format("您报名的 {} \n 2分钟后即将开赛，请做好准备......", roomName)});
  // The lobby layer answers this event by closing the video player.
  DispatchCustomEvent(VorlaEvent::CLOSE_VIDEO);
}

void AnnounceLastCall(const std::string& roomName) {
  OpenBox(BOX_TYPE::MB_BEFORE_GAME, roomName, LAST_CALL_SECONDS);
}

}  // namespace

void ContestEntrance::OnCreate() {
  AddCustomEvent(*this, VorlaEvent::CHECK_IS_GAMEING_DDZ,
                 [this](const RunningContest& contest) { OnContestChecked(contest); });
  AddCustomEvent(*this, VorlaEvent::DDZ_SIGN_SUCCESS, OnSignedUp);
  AddCustomEvent(*this, VorlaEvent::SIGN_UP_JJ_DDZ_RESULT, OnPromotionSignUp);
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, OnRedEnvelopeSignUp);
  AddCustomEvent(*this, VorlaEvent::RESURRECTION_RED_ENVELOPE_DDZ, OnResurrection);
  AddCustomEvent(*this, VorlaEvent::GAME_180_NOTICE, AnnounceStartInTwoMinutes);
  AddCustomEvent(*this, VorlaEvent::GAME_30_NOTICE, AnnounceLastCall);
  AddCustomEvent(*this, VorlaEvent::GAME_START, ShowGameStart);
  AddCustomEvent(*this, VorlaEvent::GAME_OPEN_FAILED,
                 [this](const CancelledContest& contest) { ShowGameOpenFailed(contest); });
  AddCustomEvent(*this, VorlaEvent::GAME_CANCEL,
                 [this](const CancelledContest& contest) { ShowGameCancel(contest); });
}

// Rebuilds the cells from scratch, after sorting, because each cell's number follows its place in
// the list. Numbers start at 1 and list indexes at 0, so the first room is item 0 with number 1.
void ContestEntrance::ReloadLandlordRoomListView() {
  auto& rooms = G_VorlaAllData->GetRoomData();
  rooms.SortDDZRoomList();
  _landlordListView->removeAllItems();
  for (int index = 1; const auto& room : rooms.GetDDZRoomList()) {
    _landlordListView->addItem(create<VorlaLandlordRoomCell>(index++, room));
  }
  _landlordListView->SetCurSelectedCellIndex(0);
}

// The index must have a cell, which the lobby's AcceptClick checks beforehand. The room is stored
// before the request is sent, since OnContestChecked reads it when the answer comes.
void ContestEntrance::Choose(int index) {
  _ddzRoomDetail = _landlordListView->item<VorlaLandlordRoomCell>(index)->GetRoomDetail();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::CHECK_IS_GAMEING_DDZ);
  // Offline, nobody answers.
  if (G_Settings->GLOBAL_ISDANJI) OpenBox(BOX_TYPE::MB_SIGN_IN, *_ddzRoomDetail);
}

// A running contest goes before the chosen room, so no sign-up box opens during one. If no room
// has been chosen yet, an answer that nothing is running has no effect.
void ContestEntrance::OnContestChecked(const RunningContest& contest) const {
  if (contest.isGaming) {
    ResumeContest(contest);
  } else if (_ddzRoomDetail) {
    OpenSignUp(*_ddzRoomDetail);
  }
}

void ContestEntrance::ShowGameOpenFailed(const CancelledContest& contest) const {
  const auto text = fmt::format("您报名的 {}\n 因报名人数不足未能开赛", contest.roomName);
  // A free contest has no fee to return, so the text about the refund and the button to the mail
  // are left out.
  if (contest.isFree) {
    OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = text, .confirmImage = SIGN_UP_AGAIN_IMAGE});
    return;
  }
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = text + " \n 报名费将退还至邮箱，请注意查收",
                                    .onRight = _openMail,
                                    .leftImage = SIGN_UP_AGAIN_IMAGE,
                                    .rightImage = "vl_game_to_mail_button.png"});
}

void ContestEntrance::ShowGameCancel(const CancelledContest& contest) const {
  const auto text = fmt::format("您报名的 {}\n 已取消", contest.roomName);
  if (contest.isFree) {
    OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = text});
    return;
  }
  // The single button itself leads to the mail here, where the text says the fee will be returned.
  OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = text + "，报名费将退还至邮箱，请注意查收",
                                    .onConfirm = _openMail,
                                    .confirmImage = "vl_game_to_mail.png"});
}

}  // namespace vorla
