#pragma once

#include <functional>

#include "app/lobby/common/KeyName.h"
#include "app/lobby/common/view/VorlaMyListViewCell.h"
#include "engine/widget/ListView.h"

namespace vorla {

/// Whether the arrow keys go on from one end to the other.
enum class Wrap { Around, Stop };

/// A list that the remote control can walk through. Its items are `VorlaMyListViewCell`s.
class VorlaMyListView : public ListView {
public:
  explicit VorlaMyListView(ScrollDirection direction, Wrap wrap = Wrap::Around);

  /// Takes the name, place and spacing of a layout's `<list>`, and replaces it.
  static Handle<VorlaMyListView> Replace(const Handle<ListView>& placeholder,
                                         Wrap wrap = Wrap::Around);

  /// Moves the selection one cell. False for a key across the list, or at an end that stops.
  bool ScrollOneStep(KeyName direction);

  int GetCurSelectedCellIndex() const { return _selectedListViewCellIndex; }
  void SetCurSelectedCellIndex(int index);

  /// An empty list confirms index 0, so the callback must allow for a missing cell.
  void SetCellClickCallBack(std::function<void(int index)> callback);
  void ConfirmSelectedCell();

  void setHighlighted(bool on) override;

  /// While the list is empty, this shows the focus in place of a cell.
  void SetEmptyNotice(const Handle<Widget>& notice) { _emptyNotice = notice; }

  /// Marks that stand at the window's edges, whatever its shape, where cells lie beyond it: so a
  /// list that does not fit shows that it scrolls.
  void SetEdgeMarks(const Handle<Node>& before, const Handle<Node>& after);

  /// Also when the list is shown or hidden.
  void ShowEdgeMarks();

protected:
  void onOffsetChange() override { ShowEdgeMarks(); }

private:
  void ListViewEvent(Selection selection, int index);
  int StepOf(KeyName key) const;
  void ClampSelection();

  bool _isCircle;
  int _selectedListViewCellIndex = 0;
  Handle<VorlaMyListViewCell> _selectedListViewCell;
  std::function<void(int)> _onCellClick;
  Handle<Widget> _emptyNotice;
  Handle<Node> _beforeMark;
  Handle<Node> _afterMark;
};

}  // namespace vorla
