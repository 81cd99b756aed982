#pragma once

#include <cstdint>

#include "app/lobby/common/view/VorlaMyListView.h"

namespace vorla {

/// Lets the arrow keys move a list that has no selection, a cell at a time. It shows four cells.
class StepScroller {
public:
  static constexpr int VISIBLE_CELLS = 4;

  StepScroller() = default;
  explicit StepScroller(Handle<VorlaMyListView> list) : _list(std::move(list)) {}

  /// On a television the list is the remote control's alone, so that the count of steps holds.
  void AddCell(Owned<VorlaMyListViewCell> cell) const;

  bool CanGoBack() const { return _steps > 0; }
  bool CanGoForward() const { return _steps < _list->itemCount() - VISIBLE_CELLS; }

  /// Each does nothing at its end, and while the last step is under way.
  void GoBack();
  void GoForward();

  /// Scrolls until the cell is the last in view. This does not count as steps.
  void Reveal(int index) const;

private:
  void Step(int direction);
  float CellLength() const;

  Handle<VorlaMyListView> _list;
  int _steps = 0;
  std::int64_t _busyUntilFrame = 0;
};

}  // namespace vorla
