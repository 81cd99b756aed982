/*
 * Requests the room's details when shown, fills the box from the reply, and closes once a sign-up
 * reply comes without a message. The arrow keys move the rewards a cell at a time through the
 * scroller. Meanwhile the number of entrants drifts: a repeating timer picks a random target
 * within the given limits, and a tween counts up or down to it. _entrants holds the number on
 * display throughout.
 */
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZSignIn.h"

#include <cstdlib>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/contest/signup/promotion/VorlaDDZGameRewardCell.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds TIME_PER_ENTRANT = 0.01;
constexpr int COUNTING_TAG = 1;

}  // namespace

void VorlaMsgBoxDDZSignIn::OnCreate() {
  AddLayout("csb_vl_ddz_sign_up.csb");
  BindCloseButton(*this);
  AddButton(*this, "Button_sign_in",
            [this] { SendRoomRequest(VorlaCommand::SIGN_UP_JJ_DDZ_RESULT, _roomId); });
  _list = VorlaMyListView::Replace(find<ListView>("List_rewards"));
  // The scroller works on the same list as _list, and ReloadRecordListView needs both: it clears
  // the one and adds cells through the other.
  _scroller = StepScroller(_list);

  AddCustomEvent(*this, VorlaEvent::SIGN_UP_JJ_DDZ,
                 [this](const PromotionRoomInfo& info) { ShowInfo(info); });
  AddCustomEvent(*this, VorlaEvent::SIGN_UP_JJ_DDZ_RESULT,
                 [this](const PromotionSignUpReply& reply) {
                   // An empty message means the player is signed up. With any other the box stays
                   // open.
                   if (reply.msg.empty()) Close();
                 });
}

void VorlaMsgBoxDDZSignIn::OnShow() {
  SendRoomRequest(VorlaCommand::SIGN_UP_JJ_DDZ, _roomId);
}

void VorlaMsgBoxDDZSignIn::ShowInfo(const PromotionRoomInfo& info) {
  find<Label>("Text_title")->setText(info.title);
  find<Label>("Text_start")->setText(info.start_condition);
  find<Label>("Text_duration")->setText(info.duration);
  find<Label>("Text_condition")->setText(info.enroll_condition);
  find<Label>("Text_cost")->setText(info.enroll_cost);
  ShowEntrants(info.entrants.player_base_num);

  expect(info.rewards.has_value(), "a promotion contest lacks its rewards");
  ReloadRecordListView(*info.rewards);
  RandomPlayNum(info.entrants);
  // This has to follow the filling of the list, since CanGoForward compares the steps with the
  // item count: 6 rewards with 4 in view allow two steps.
  if (G_Settings->IsTv()) CheckCanUpOrDown();
}

void VorlaMsgBoxDDZSignIn::ReloadRecordListView(const std::vector<PromotionRewardRow>& rows) {
  _list->removeAllItems();
  for (const PromotionRewardRow& row : rows) {
    _scroller.AddCell(create<VorlaDDZGameRewardCell>(_list->itemCount(), row));
  }
}

void VorlaMsgBoxDDZSignIn::OnKeypadUp() {
  _scroller.GoBack();
  CheckCanUpOrDown();
}

void VorlaMsgBoxDDZSignIn::OnKeypadDown() {
  _scroller.GoForward();
  CheckCanUpOrDown();
}

void VorlaMsgBoxDDZSignIn::CheckCanUpOrDown() {
  find("Sprite_up")->setVisible(_scroller.CanGoBack());
  find("Sprite_down")->setVisible(_scroller.CanGoForward());
}

void VorlaMsgBoxDDZSignIn::RandomPlayNum(const EntrantDrift& drift) {
  // A further reply does not start a second timer, and without a change time the number stands
  // still.
  if (_drifting.active() || !drift.change_time) return;
  Drift(drift);
  // The first drift has already come at once, so the timer's are the later ones. The limits are
  // captured by value, as the reply they came from is only a reference here.
  _drifting = every(*drift.change_time, [this, drift] { Drift(drift); });
}

void VorlaMsgBoxDDZSignIn::Drift(const EntrantDrift& drift) {
  const std::int64_t size = G_Random->between(drift.leastStep, drift.greatestStep);
  const std::int64_t target = _entrants + (G_Random->between(0, 1) == 0 ? size : -size);
  // A target outside the limits is dropped, not clamped, so a turn may pass without change. With
  // 100 shown, limits of 95 to 200 and a size of 8, going up counts to 108, while going down would
  // give 92 and does nothing.
  if (target != _entrants && target >= drift.min_num && target <= drift.max_num) CountTo(target);
}

void VorlaMsgBoxDDZSignIn::CountTo(std::int64_t target) {
  // The first unit shows at once and the tween covers the rest. From 100 to 108, first is 101 and
  // rest is 7, which takes 0.07 s; a progress of 0.5 shows 101 + 3 = 104. The target must differ
  // from _entrants, which Drift checks.
  const std::int64_t first = _entrants + (target > _entrants ? 1 : -1);
  const auto rest = static_cast<double>(target - first);
  const auto count = [this, first, rest](double progress) {
    ShowEntrants(first + static_cast<std::int64_t>(rest * progress));
  };
  ShowEntrants(first);
  // A count still running is stopped first, or two tweens would write _entrants in turn.
  stopAction(COUNTING_TAG);
  runAction(act::tween(std::abs(rest) * TIME_PER_ENTRANT, count), COUNTING_TAG);
}

void VorlaMsgBoxDDZSignIn::ShowEntrants(std::int64_t count) {
  _entrants = count;
  find<Label>("Text_entrants")->setText(std::to_string(count));
}

}  // namespace vorla
