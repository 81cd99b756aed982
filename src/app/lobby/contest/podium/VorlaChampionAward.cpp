/*
 * Fills the exchange tab from the ticket list event and turns clicks on its rows into claims.
 * OnCreate builds the list and subscribes; nothing is listed until GET_TICKET_LIST arrives, and
 * each arrival rebuilds the rows. A row reports back through the callback it was given when it
 * gains the highlight, which is what retires the television hint.
 */
#include "app/lobby/contest/podium/VorlaChampionAward.h"

#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/podium/VorlaChampionAwardCell.h"
#include "app/lobby/contest/podium/claim/RedEnvelopeAnswer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr std::string_view HINT_SEEN_KEY = "vl_hall_novice_ticket";

}  // namespace

void VorlaChampionAward::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  const auto layout = addCentered(CreateCSBNodeWithAnimation("csb_vl_Award.csb"));
  _list = VorlaMyListView::Replace(layout->find<ListView>("List_awards"), Wrap::Stop);
  _list->SetEmptyNotice(layout->find<Widget>("Node_empty"));
  _list->SetCellClickCallBack([this](int index) { OnAwardListClick(index); });

  // Only a television whose player has not reached the milestone gets a hint. Elsewhere _hint
  // stays null, so the later uses test it first.
  if (G_Settings->IsTv() && !HasReached(HINT_SEEN_KEY)) {
    _hint =
        layout->find("Node_hint")
            ->addChild(CreateCSBNodeWithAnimation("csb_vl_newbee_animation.csb", Playback::Loop));
    _hint->find<Label>("Text_hint")->setText("按【下键】选中奖品");
    // Hidden until a list with at least one prize arrives, since before that there is nothing to
    // select.
    _hint->setVisible(false);
  }

  using namespace VorlaEvent;
  AddCustomEvent(*this, GET_TICKET_LIST, [this](const auto& list) { ReloadAwardListView(list); });
  AddCustomEvent(*this, RED_ENVELOPE_EXCHANGE, ShowRedEnvelopeAnswer);
  AddCustomEvent(*this, ITEM_EXCHANGE, [] { ShowTips("提交成功"); });
}

// Replaces all rows, so a repeated event leaves no duplicates. An empty list shows the notice and
// hides the hint.
void VorlaChampionAward::ReloadAwardListView(const std::vector<TicketAward>& awards) {
  _list->removeAllItems();
  for (const TicketAward& award : awards) {
    _list->addItem(create<VorlaChampionAwardCell>(award, [this] { OnAwardCellHighlight(); }));
  }
  find("Node_empty")->setVisible(awards.empty());
  if (_hint) _hint->setVisible(!awards.empty());
  // Setting the state to its own value looks idle, but it applies the highlight again now that the
  // rows are new.
  _list->setHighlighted(_list->isHighlighted());
}

// An index without a cell is ignored.
void VorlaChampionAward::OnAwardListClick(int index) const {
  const auto cell = _list->item<VorlaChampionAwardCell>(index);
  if (!cell) return;
  _list->setHighlighted(true);
  cell->OnGetButtonClick();
}

// Marking the milestone keeps OnCreate from building the hint the next time.
void VorlaChampionAward::OnAwardCellHighlight() const {
  if (!_hint) return;
  _hint->removeFromParent();
  MarkReached(HINT_SEEN_KEY);
}

}  // namespace vorla
