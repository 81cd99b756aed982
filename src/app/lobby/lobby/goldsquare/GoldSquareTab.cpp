#include "app/lobby/lobby/goldsquare/GoldSquareTab.h"

#include "app/lobby/common/view/VorlaCSB.h"

namespace vorla {

void GoldSquareTab::LoadLayout(std::string_view file) {
  const auto layout = addCentered(CreateCSBNodeWithAnimation(file));
  _emptyNotice = layout->find<Widget>("Panel_empty");
  _listView = VorlaMyListView::Replace(layout->find<ListView>("List"), Wrap::Stop);
  _listView->SetCellClickCallBack([this](int index) { OnCellClick(index); });

  // An empty list has no cell to show that it holds the focus.
  keep(_listView->watchState(
      [this](const WidgetState& state) { _emptyNotice->setHighlighted(state.focused); }));
}

void GoldSquareTab::OnCellClick(int index) const {
  const auto cell = _listView->item<GoldSquareCell>(index);
  if (!cell) return;
  _onListUsed();
  cell->OnCellClick();
}

}  // namespace vorla
