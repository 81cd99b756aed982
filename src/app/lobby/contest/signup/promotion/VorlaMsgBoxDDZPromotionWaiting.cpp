/*
 * Asks for the round when shown, and redraws the box whenever the round event comes. An event with
 * a message only shows that message; one without fills in rank and stages, scrolls to the selected
 * stage and replaces the tips. A repeating timer then picks among the tips at random.
 */
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxDDZPromotionWaiting.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/core/Random.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds DEFAULT_TIP_TIME = 10;
constexpr Seconds REVEAL_DELAY = 0.5;

}  // namespace

void VorlaMsgBoxDDZPromotionWaiting::OnCreate() {
  AddStagesLayout("csb_vl_ddz_promotion_waiting.csb");
  AddCustomEvent(*this, VorlaEvent::PROMOTION_JJ_DDZ, [this](const PromotionRoundInfo& round) {
    if (round.msg.empty()) {
      ShowRound(round);
    } else {
      ShowTips(round.msg);
    }
  });
}

void VorlaMsgBoxDDZPromotionWaiting::OnShow() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::PROMOTION_JJ_DDZ);
}

void VorlaMsgBoxDDZPromotionWaiting::ShowRound(const PromotionRoundInfo& round) {
  find<Label>("Text_title")->setText(round.title);
  find<Label>("Text_rule")->setText(round.rule);
  find<DigitLabel>("AtlasLabel_rank")->setText(std::to_string(round.cur_rank));
  find<Label>("Text_total")->setText(fmt::format("/{}", round.total_rank));
  ReloadRecordListView(round.list);
  RevealCurrentStage(*round.list);

  _tips = round.tips_list;
  ShowAnyTip();
  // A later round leaves the running timer and its interval alone. Each tick reads _tips afresh,
  // so new tips appear without a restart.
  if (_tipTimer.active()) return;
  _tipTimer = every(round.change_time.value_or(DEFAULT_TIP_TIME), [this] { ShowAnyTip(); });
}

void VorlaMsgBoxDDZPromotionWaiting::RevealCurrentStage(const std::vector<PromotionStage>& stages) {
  const auto current = std::ranges::find(stages, true, &PromotionStage::select);
  // With no stage selected the list stays where it is; of several, the first counts.
  if (current == stages.end()) return;
  const auto index = static_cast<int>(current - stages.begin());
  // Only the index is captured, because the stages belong to the event's argument, which need not
  // last until the delay is over.
  after(REVEAL_DELAY, [this, index] { _scroller.Reveal(index); });
}

void VorlaMsgBoxDDZPromotionWaiting::ShowAnyTip() {
  find<Label>("Text_tips")->setText(_tips.empty() ? "" : G_Random->pick(_tips));
}

}  // namespace vorla
