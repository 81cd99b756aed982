/*
 * Plays a gift in three stages, each with its own layout: arrival, a looped wait for the server,
 * and the opened gift. A timer starts the request, the server's event opens the gift, and a second
 * timer moves on to the choice of a game. A failed or unanswered request closes the box instead.
 */
#include "app/lobby/lobby/gifts/VorlaMsgBoxFirstGift.h"

#include <fmt/core.h>

#include "app/lobby/common/RequestFailure.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds ARRIVAL_TIME = 1;
constexpr Seconds DISPLAY_TIME = 4.67;

/// For a reply that is dropped as unusable, which raises no event at all.
constexpr Seconds LONGEST_WAIT = 30;

}  // namespace

void VorlaMsgBoxFirstGift::OnCreate() {
  EnterStage(Stage::Arriving, "csb_vl_firstgift_1.csb");
  G_Settings->VORLA_IS_NEW_USER = true;
  AddCustomEvent(*this, VorlaEvent::RECEIVE_NOVICE_GIFT,
                 [this](const ReceivedGift& gift) { ShowAni3(gift); });
  OnRequestFailure(*this, [this] { GiveUp(); });
}

void VorlaMsgBoxFirstGift::OnShow() {
  after(ARRIVAL_TIME, [this] { Collect(); });
}

// Each stage replaces the last one's layout, so at most one is present; the first call has none to
// remove.
void VorlaMsgBoxFirstGift::EnterStage(Stage stage, std::string_view layout, Playback playback) {
  stopAllActions();
  removeIfPresent(_layout);
  _stage = stage;
  _layout = AddLayout(layout, playback);
}

void VorlaMsgBoxFirstGift::Collect() {
  // The stage changes before the request goes out, because GiveUp acts only while it is
  // Collecting.
  EnterStage(Stage::Collecting, "csb_vl_firstgift_2.csb", Playback::Loop);
  after(LONGEST_WAIT, [this] { GiveUp(); });
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::RECEIVE_NOVICE_GIFT);
}

void VorlaMsgBoxFirstGift::GiveUp() {
  // A failure during arrival or after opening is ignored.
  if (_stage == Stage::Collecting) Close();
}

void VorlaMsgBoxFirstGift::ShowAni3(const ReceivedGift& gift) {
  EnterStage(Stage::Opened, "csb_vl_firstgift_3.csb");
  G_Audio->playEffect("kit/coins.mp3");
  if (gift.ticket)
    _layout->find<Label>("Text_ticket")->setText(fmt::format("{}奖券", *gift.ticket));
  if (gift.gold) _layout->find<Label>("Text_gold")->setText(fmt::format("{}金币", *gift.gold));
  // The gift is captured by value, because the event's reference need not last until the timer
  // fires.
  after(DISPLAY_TIME, [this, gift] {
    OpenBox(BOX_TYPE::MB_NEW_NOVICE_GIFT, gift, _hallListView);
    Close();
  });
}

}  // namespace vorla
