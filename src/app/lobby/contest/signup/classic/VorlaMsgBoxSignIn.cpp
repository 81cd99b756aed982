/*
 * Runs the sign-up box: three tabs, a pair of buttons of which one shows at a time, and the
 * requests behind them. A click on signing in only sends a request, and signing out asks first;
 * the buttons switch when an event reports success, a failed opening or a cancellation. The room
 * is registered in OnShow and unregistered in OnClose. The confirm key ignores the focus and
 * clicks the button that fits the player's current room.
 */
#include "app/lobby/contest/signup/classic/VorlaMsgBoxSignIn.h"

#include <algorithm>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/contest/signup/classic/VorlaChampionInfo.h"
#include "app/lobby/contest/signup/classic/VorlaChampionReward.h"
#include "app/lobby/contest/signup/classic/VorlaChampionRule.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/records/rewards/Reward.h"
#include "engine/render/text/Label.h"
#include "host/Host.h"

namespace vorla {
namespace {

constexpr double GOLD_UNIT_PRICE = 0.1;

// Gives the amount of the first gold entry, or 0 when the cost is empty, has no gold or has an
// amount that does not parse as an integer.
std::int64_t GoldFeeOf(const std::string& cost) {
  if (cost.empty()) return 0;
  const auto entries = SplitReward(cost);
  // Each part between the bars must yield one entry: a cost of two parts has to give two.
  expect(entries.size() == AnalyzeString(cost, '|').size(), "an entry fee lacks its amount");
  const auto gold = std::ranges::find(entries, RewardEntry::Kind::Gold, &RewardEntry::kind);
  return gold == entries.end() ? 0 : parseInteger(gold->amount).value_or(0);
}

}  // namespace

void VorlaMsgBoxSignIn::OnCreate() {
  // Checked before anything is built, since the tabs read the rewards and the way of starting.
  expect(_room.hasSignUpDetails, "a contest room lacks its rewards or its way of starting");
  AddLayout("csb_vl_registration.csb");
  find<Label>("Text_title")->setText(_room.name);
  find("Text_key_hint")->setVisible(G_Settings->IsTv());
  BindCloseButton(*this);
  _signIn = find<Widget>("Button_sign_in");
  _signIn->onClick([this] { OnSignInClick(); });
  _signOut = find<Widget>("Button_sign_out");
  _signOut->onClick([this] { OnSignOutClick(); });
  BuildTabs();
  // The box may open for a room already signed up for, so the first state comes from the room data
  // and not from an event.
  EnableSignIn(!IsSignedUp());

  AddCustomEvent(*this, VorlaEvent::DDZ_SIGN_SUCCESS, [this] { EnableSignIn(false); });
  AddCustomEvent(*this, VorlaEvent::GAME_OPEN_FAILED, [this] { EnableSignIn(true); });
  AddCustomEvent(*this, VorlaEvent::GAME_CANCEL, [this] { EnableSignIn(true); });
  G_VorlaAllData->GetTakeTokenActiion().ActionDisplaySignIn(_room.name);
}

void VorlaMsgBoxSignIn::BuildTabs() {
  const auto pages = find("Node_pages");
  const auto rewardPage = pages->addCentered(create<VorlaChampionReward>(_room.rewards));
  // The list exists only once the reward page has been created, so that page is built ahead of the
  // other two.
  _rewardList = rewardPage->GetRewardListView();

  const auto info = find<Widget>("Button_info");
  const auto reward = find<Widget>("Button_reward");
  const auto rule = find<Widget>("Button_rule");
  AddTabs({{info, pages->addCentered(create<VorlaChampionInfo>(_room))},
           {reward, rewardPage},
           {rule, pages->addCentered(create<VorlaChampionRule>(_room))}});
  // The list can take the focus although it is no tab; OnHighlightButton then shows its frame.
  AddButton(_rewardList);

  LinkRow({info, reward, rule}, Wrap::Around);
  // The reward tab leads to the list both up and down. From the list, left and right go to the
  // tabs on either side of reward, not to reward itself.
  SetNeighbours(reward, {.left = info, .right = rule, .up = _rewardList, .down = _rewardList});
  SetNeighbours(_rewardList, {.left = info, .right = rule});
}

void VorlaMsgBoxSignIn::OnHighlightButton(const Handle<Widget>& control) {
  find("Image_list_focus")->setVisible(control == _rewardList);
}

void VorlaMsgBoxSignIn::OnShow() {
  SendRoomRequest(VorlaCommand::REGISTER_ROOM_NUM, _room.id);
}

void VorlaMsgBoxSignIn::OnClose() {
  // Undoes the registration made in OnShow, so both must name the same room.
  SendRoomRequest(VorlaCommand::UNREGISTER_ROOM_NUM, _room.id);
}

void VorlaMsgBoxSignIn::OnKeypadConfirm() {
  // The choice goes by the current room id at the time of the key press, not by which button is
  // visible.
  PlayClickSound();
  (IsSignedUp() ? _signOut : _signIn)->click();
}

bool VorlaMsgBoxSignIn::IsSignedUp() const {
  return G_VorlaAllData->GetRoomData().GetCurrRoomId() == _room.id;
}

void VorlaMsgBoxSignIn::EnableSignIn(bool enable) const {
  // Visibility and enabling change together, so the hidden button is also disabled.
  _signIn->setVisible(enable);
  _signIn->setEnabled(enable);
  _signOut->setVisible(!enable);
  _signOut->setEnabled(!enable);
}

void VorlaMsgBoxSignIn::OnSignInClick() const {
  // Read before sending, so that the check in GoldFeeOf runs before the request goes out.
  const std::int64_t fee = GoldFeeOf(_room.enroll_cost);
  SendRoomRequest(VorlaCommand::DDZ_SIGN_IN, _room.id);
  if (fee > 0) G_Host->analytics().spend("金币", fee, GOLD_UNIT_PRICE);
}

void VorlaMsgBoxSignIn::OnSignOutClick() const {
  // The room id is copied into the handler, which therefore does not depend on this box still
  // being there when the question is answered.
  const auto signOut = [room = _room.id] {
    G_Host->analytics().event("signout");
    SendRoomRequest(VorlaCommand::GAME_CANCEL, room);
  };
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = "您报名的 " + _room.name,
                                    .onLeft = signOut,
                                    .leftImage = "vl_game_confirmcancel_button.png",
                                    .rightImage = "vl_game_not_cancel.png"});
}

}  // namespace vorla
