#include "app/lobby/lobby/home/lists/VorlaLandlordRoomCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::string_view COUNTDOWN_TAG = "FIVE";
constexpr const char* WEEKDAYS[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
constexpr float TODAY_FONT_SIZE = 30;
constexpr UnixTime MINUTE = 60;

/// Neighbouring rooms differ in colour, and in what stands in for a prize picture yet to come.
struct Look {
  const char* ground;
  const char* prize;
};

constexpr Look LOOKS[] = {{"vl_hall_game_blank_blue.png", "vl_hall_shop_1002.png"},
                          {"vl_hall_game_blank_teal.png", "vl_hall_room_trophy.png"},
                          {"vl_hall_game_blank_purple.png", "vl_hall_room_gift.png"},
                          {"vl_hall_game_blank_blue.png", "vl_hall_room_medal.png"},
                          {"vl_hall_game_blank_teal.png", "vl_hall_shop_1005.png"},
                          {"vl_hall_game_blank_purple.png", "vl_hall_room_trophy.png"}};

/// Into the middle, since a red-envelope room has no icon before the text.
constexpr float RED_ENVELOPE_TEXT_SHIFT = -30;

}  // namespace

VorlaLandlordRoomCell::VorlaLandlordRoomCell(int index, ContestRoom room)
    : MirroredCardCell(index, {.layout = "csb_vl_ddz_room.csb",
                               .size = {435, 790},
                               .cardRaise = 146,
                               .mirrorRaise = 514}),
      _roomDetail(std::move(room)) {}

void VorlaLandlordRoomCell::OnCreate() {
  SetText("Text_roomname", _roomDetail.name);
  if (_roomDetail.enroll_type == ContestKind::RedEnvelopeContest) {
    ShowAsRedEnvelopeRoom();
  } else {
    const Look& look = LOOKS[(_index - 1) % std::ssize(LOOKS)];
    SetPicture("vl_hall_game_blank_28", look.ground);
    SetPicture("Sprite_reward", look.prize);
    ShowStart();
    ShowBadge();
    ShowSignUp();
    AddCustomEvent(*this, VorlaEvent::CUR_ROOM_CHANGE, [this] { ShowSignUp(); });
  }
  LoadWebPictures();
  SetHighlight(false);
}

void VorlaLandlordRoomCell::OnHighLight(bool on) {
  MirroredCardCell::OnHighLight(on);
  if (_index != 1) G_VorlaAllData->GetTakeTokenActiion().ActionMoveInLobby(_roomDetail.name);
}

void VorlaLandlordRoomCell::LoadWebPictures() {
  for (const auto& copy : Copies()) {
    const auto prize = copy->find<Sprite>("Sprite_reward");
    if (G_Settings->GLOBAL_ISDANJI) {
      prize->setPicture("pay/icon_goldcoin.png");
      continue;
    }
    prize->setVisible(!_roomDetail.icon.empty());
    ShowItemPicture(*prize, _roomDetail.icon);
    ShowItemPicture(*copy->find<Sprite>("Sprite_ticket_activity"), _roomDetail.activity_icon);
  }
}

void VorlaLandlordRoomCell::ShowSignUp() const {
  Show("Sprite_hasSignIn", G_VorlaAllData->GetRoomData().GetCurrRoomId() == _roomDetail.id);
}

void VorlaLandlordRoomCell::ShowBadge() const {
  const bool labelled = _roomDetail.is_jinji || _roomDetail.is_showdown;
  Show("Sprite_free", labelled || _roomDetail.enroll_cost.empty());
  if (!labelled) return;
  const auto* label =
      _roomDetail.is_jinji ? "vl_hall_gamelabel_jj.png" : "vl_hall_gamelabel_atime.png";
  SetPicture("Sprite_free", label);
}

void VorlaLandlordRoomCell::ShowStart() {
  const bool timed = _roomDetail.open_type == OpenType::Time;
  SetText("Text_opentype", timed ? "定时赛" : "人数赛");
  if (!timed) {
    Show("Sprite_people", true);
    SetText("Text_time", fmt::format("满{}人开赛", _roomDetail.open_min_number));
  } else if (_roomDetail.tag == COUNTDOWN_TAG) {
    Show("Sprite_hourglass", true);
    _countdown = every(1, [this] { ShowTimeCounter(); });
    ShowTimeCounter();
  } else {
    Show("Sprite_time", true);
    ShowStartTime();
  }
}

void VorlaLandlordRoomCell::ShowStartTime() const {
  const auto start = G_Clock->local(_roomDetail.start_time);
  const auto time = TimeText(_roomDetail.start_time);
  if (start.weekday != G_Clock->local(G_Clock->now()).weekday) {
    SetText("Text_time", fmt::format("{} {}", WEEKDAYS[start.weekday], time));
    return;
  }
  SetText("Text_time", time);
  for (const auto& copy : Copies()) {
    copy->find<Label>("Text_time")->setFontSize(TODAY_FONT_SIZE);
  }
}

void VorlaLandlordRoomCell::ShowTimeCounter() {
  const UnixTime now = G_VorlaAllData->GetRoomData().GetServerTime();
  const UnixTime left = std::max(_roomDetail.start_time, now) - now;
  SetText("Text_time", fmt::format("{:02}:{:02}", left / MINUTE, left % MINUTE));
  if (left == 0) _countdown.cancel();
}

void VorlaLandlordRoomCell::ShowAsRedEnvelopeRoom() const {
  for (const char* name : {"Sprite_free", "Sprite_gamelabel_bg", "vl_hall_gamelabel_1_31",
                           "Text_opentype", "Sprite_gamelabel_1_2"}) {
    Show(name, false);
  }
  SetPicture("vl_hall_game_blank_28", "hall/vl_hall_game_blank_1.png");
  SetPicture("Sprite_reward", "vl_hall_room_envelopes.png");
  SetText("Text_time", fmt::format("{}人 在抢红包", _roomDetail.open_min_number));
  for (const auto& copy : Copies()) {
    const auto text = copy->find("Text_time");
    text->setX(text->position().x + RED_ENVELOPE_TEXT_SHIFT);
  }
}

}  // namespace vorla
