/*
 * Lists past exchanges, rebuilt whenever a record event arrives. The base class sets up the list
 * and handles clicks, while ListenForRecords picks the event and the cell type, so the red
 * envelope tab differs in that one step.
 */
#include "app/lobby/contest/podium/VorlaChampionRecord.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/podium/VorlaChampionRecordCell.h"
#include "engine/scene/Director.h"

namespace vorla {

void VorlaChampionRecord::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  addCentered(CreateCSBNodeWithAnimation("csb_vl_Record.csb"));
  _list = VorlaMyListView::Replace(find<ListView>("List_records"));
  _list->SetEmptyNotice(find<Widget>("Node_empty"));
  _list->SetCellClickCallBack([this](int index) { OnRecordListClick(index); });
  // Comes last because the handler works on _list. Being called from OnCreate and not from a
  // constructor, it reaches the derived class's override.
  ListenForRecords();
}

// Defined here and not in the header, so it can be instantiated only for cells used in this file.
template <class Cell>
void VorlaChampionRecord::ReloadRecordListView(const std::vector<AwardRecord>& records) {
  _list->removeAllItems();
  for (const AwardRecord& record : records) {
    _list->addItem(create<Cell>(record));
  }
  find("Node_empty")->setVisible(records.empty());
  // The rebuild dropped the old rows, so the list goes back to the selected index.
  _list->jumpToItem(_list->GetCurSelectedCellIndex());
  _list->setHighlighted(_list->isHighlighted());
}

void VorlaChampionRecord::ListenForRecords() {
  AddCustomEvent(*this, VorlaEvent::AWARD_RECORD_LIST, [this](const auto& records) {
    ReloadRecordListView<VorlaChampionRecordCell>(records);
  });
}

void VorlaChampionRedEnvelope::ListenForRecords() {
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_LIST, [this](const auto& records) {
    ReloadRecordListView<VorlaChampionRedEnvelopeCell>(records);
  });
}

// Serves both tabs, since the red envelope cell derives from the record cell.
void VorlaChampionRecord::OnRecordListClick(int index) const {
  const auto cell = _list->item<VorlaChampionRecordCell>(index);
  if (!cell) return;
  _list->setHighlighted(true);
  cell->Claim();
}

}  // namespace vorla
