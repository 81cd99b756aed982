/*
 * Builds the box for a prize in a classic contest. OnCreate fills the shared parts and then
 * branches on GLOBAL_ISDANJI. Online, the prize text comes from the result, and the buttons lead
 * to the podium and to another contest. Offline, both buttons are hidden, and the prize is looked
 * up by room and added to the user's gold. Both branches go through ShowPrize, which also reports
 * the bonus to analytics.
 */
#include "app/lobby/contest/result/VorlaMsgBoxWinInEnd.h"

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/contest/Prize.h"
#include "app/lobby/contest/RankMark.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/offline/OfflineData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "host/Host.h"

namespace vorla {
namespace {

// Compared with the room's name as displayed, so the special case in OnAgainClick ends if the room
// is renamed.
constexpr std::string_view NOVICE_CONTEST = "冠军新手场";
constexpr int CONTEST_BONUS_SOURCE = 1;

}  // namespace

void VorlaMsgBoxWinInEnd::OnCreate() {
  AddResultLayout("csb_vl_win_in_end.csb");
  find<Label>("Text_title")->setText(fmt::format("荣获《{}》", _result.roomName));
  find<Label>("Text_NAME")->setText(Nickname());
  ShowMedal();
  if (G_Settings->GLOBAL_ISDANJI) {
    BuildOffline();
  } else {
    BuildOnline();
  }
  Applaud();
}

void VorlaMsgBoxWinInEnd::ShowMedal() {
  // After extra time rewardRank counts: with myRank 1 and rewardRank 3, the digits, the medal and
  // the extra-time text all go by 3. This replaces the rank that AddResultLayout has already set.
  const int rank = _result.isExtra ? _result.rewardRank : _result.myRank;
  ShowRank(rank);
  find<Sprite>("Sprite_rank")->setPicture(MedalPicture(rank).value_or("vl_game_award_flower.png"));
  find("Sprite_extra_time_back")->setVisible(_result.isExtra);
  find<Label>("Text_extra_time")->setText(fmt::format("{}等奖加时赛", rank));
}

// Call it once per box, since each call reports a bonus.
void VorlaMsgBoxWinInEnd::ShowPrize(const std::string& prize) {
  const std::string text = "奖励：" + prize;
  find<Label>("Text_reward")->setText(text);
  G_Host->analytics().bonus(text, 1, 0, CONTEST_BONUS_SOURCE);
}

void VorlaMsgBoxWinInEnd::ShowTribute(std::string_view text) {
  const auto label = find<Label>("Text_get_reward_info");
  label->setText(text);
  // The text is set either way but shows only for a positive ticket count, offline as well.
  label->setVisible(_result.notice_ticket > 0);
}

void VorlaMsgBoxWinInEnd::BuildOnline() {
  // A time of 0 counts as not set, and the current date stands in for it.
  find<Label>("Text_TIME")->setText(DateText(_result.time != 0 ? _result.time : G_Clock->now()));
  ShowPrize(PrizeOf(_result.rewards).text);
  ShowTribute(
      fmt::format("向冠军致敬！您已累计赢了{}奖券，去领奖台领奖吧~", _result.notice_ticket));

  if (_result.notice_ticket > 0) {
    const auto podium = AddButton(*this, "Button_reward", [] { OpenBox(BOX_TYPE::MB_PODIUM); });
    LinkRow({podium, AddButton(*this, "Button_rank", [this] { OnAgainClick(); })}, Wrap::Around);
  } else {
    find("Button_reward")->setVisible(false);
    const auto again = AddButton(*this, "Button_rank", [this] { OnAgainClick(); });
    // Without the podium button, the remaining one moves to the middle of its parent.
    again->setX(again->parent()->size().center().x);
  }
}

void VorlaMsgBoxWinInEnd::BuildOffline() {
  find("Button_reward")->setVisible(false);
  find("Button_rank")->setVisible(false);
  find("Text_key_hint")->setVisible(G_Settings->IsTv());
  ShowTribute("向冠军致敬！");

  const std::int64_t gold = OfflineData::Prize(G_Settings->GLOBAL_ROOMID);
  ShowPrize(fmt::format("{}金币", gold));
  VorlaUserData& user = G_VorlaAllData->GetUserData();
  // The gold is paid as the box is created, so creating a second box for the same win would pay
  // again.
  user.SetGold(user.GetGold() + gold);
}

void VorlaMsgBoxWinInEnd::OnAgainClick() {
  const VorlaRoomData& rooms = G_VorlaAllData->GetRoomData();
  // front() is reached only when the list has an entry; an empty list takes the same way as any
  // other contest.
  if (_result.roomName == NOVICE_CONTEST && !rooms.GetDDZRoomList().empty()) {
    SendRoomRequest(VorlaCommand::DDZ_SIGN_IN, rooms.GetDDZRoomList().front().id);
  } else {
    rooms.ContinueSignInDDZ();
  }
  LeaveForRoomList();
}

}  // namespace vorla
