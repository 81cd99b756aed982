#pragma once

#include <functional>
#include <vector>

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

class GoldSquareCell : public VorlaMyListViewCell {
public:
  virtual void OnCellClick() const = 0;
};

/// A page of the gold square: a list, or a notice that it is empty.
class GoldSquareTab : public Node {
public:
  Handle<VorlaMyListView> getListView() const { return _listView; }

  /// Runs when a cell has been confirmed, which a touch does without moving the focus.
  void OnListUsed(std::function<void()> handler) { _onListUsed = std::move(handler); }

  virtual void RequestList() const = 0;

protected:
  void LoadLayout(std::string_view file);

  template <class Cell, class Entry>
  void Reload(const std::vector<Entry>& entries) {
    _listView->removeAllItems();
    for (const Entry& entry : entries) {
      _listView->addItem(create<Cell>(entry));
    }
    _listView->SetCurSelectedCellIndex(0);
    _emptyNotice->setVisible(entries.empty());
  }

private:
  void OnCellClick(int index) const;

  Handle<VorlaMyListView> _listView;
  Handle<Widget> _emptyNotice;
  std::function<void()> _onListUsed;
};

}  // namespace vorla
