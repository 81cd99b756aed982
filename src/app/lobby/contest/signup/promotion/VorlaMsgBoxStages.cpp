/*
 * Sets up the stage list and the way out that the waiting boxes share. The close button and the
 * back key only ask; confirming sends a cancel request, and the box closes when the reply holds no
 * refusal. AddStagesLayout must run before ReloadRecordListView, which uses the list and scroller
 * it sets.
 */
#include "app/lobby/contest/signup/promotion/VorlaMsgBoxStages.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/contest/signup/promotion/VorlaDDZPromotionCell.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {
namespace {

void AskToLeave() {
  const auto leave = [] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::CANCEL_SIGN_UP_JJ_DDZ_RESULT); };
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = "现在离开会放弃当前比赛，您确定吗？", .onLeft = leave});
}

}  // namespace

void VorlaMsgBoxStages::AddStagesLayout(std::string_view file) {
  AddLayout(file);
  find<Widget>("Button_close")->onClick(AskToLeave);
  _list = VorlaMyListView::Replace(find<ListView>("List_stages"), Wrap::Stop);
  _scroller = StepScroller(_list);

  AddCustomEvent(*this, VorlaEvent::CANCEL_SIGN_UP_JJ_DDZ_RESULT,
                 [this](const std::string& refusal) {
                   if (refusal.empty()) {
                     Close();
                   } else {
                     ShowTips(refusal);
                   }
                 });
}

void VorlaMsgBoxStages::ReloadRecordListView(
    const std::optional<std::vector<PromotionStage>>& stages) {
  expect(stages.has_value(), "a promotion contest lacks its stages");
  _list->removeAllItems();
  for (const PromotionStage& stage : *stages) {
    auto cell = create<VorlaDDZPromotionCell>(_list->itemCount(), stage);
    // Comparing addresses finds the last stage even if another has the same contents. The finals'
    // look goes on before the cell is handed to the list, since the move gives up ownership.
    if (&stage == &stages->back()) cell->ReplaceFinalsBG();
    _scroller.AddCell(std::move(cell));
  }
}

void VorlaMsgBoxStages::OnKeypadBack() {
  PlayClickSound();
  AskToLeave();
}

}  // namespace vorla
