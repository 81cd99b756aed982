/*
 * Keeps one selected index and moves it by key, by selection event or by call. The key and event
 * paths store the index and then go through setHighlighted(), which takes the focus from the old
 * cell and gives it to the new one. The index can go stale when the items change, so it is clamped
 * before a cell is looked up or confirmed. The edge marks are worked out separately, from where
 * the cells stand on the screen.
 */
#include "app/lobby/common/view/VorlaMyListView.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr Seconds STEP_TIME = 0.25;

/// How far inside the window's edge a mark stands, and how much of a cell may pass the edge
/// unmarked, for its glow.
constexpr float MARK_INSET = 64;
constexpr float UNMARKED_OVERHANG = 24;

}  // namespace

VorlaMyListView::VorlaMyListView(ScrollDirection direction, Wrap wrap)
    : ListView(direction), _isCircle(wrap == Wrap::Around) {
  onSelection([this](Selection selection, int index) { ListViewEvent(selection, index); });
}

Handle<VorlaMyListView> VorlaMyListView::Replace(const Handle<ListView>& placeholder, Wrap wrap) {
  auto list = create<VorlaMyListView>(placeholder->direction(), wrap);
  list->setName(placeholder->name());
  list->setAnchor(placeholder->anchor());
  list->setPosition(placeholder->position());
  list->setSize(placeholder->size());
  list->setVisible(placeholder->isVisible());
  list->setCascades(true);
  list->setGap(placeholder->gap());
  list->setPadding(placeholder->padding());
  // The placeholder still supplies the parent and the z-order here, so it is removed only after
  // the new list is in.
  auto handle = placeholder->parent()->addChild(std::move(list), placeholder->zOrder());
  placeholder->removeFromParent();
  return handle;
}

bool VorlaMyListView::ScrollOneStep(KeyName direction) {
  const int step = StepOf(direction);
  // At least 1, so that the remainder below never divides by zero. An empty list that wraps stays
  // at index 0 and still returns true.
  const int count = std::max(1, itemCount());
  ClampSelection();
  const int next = _selectedListViewCellIndex + step;
  if (step == 0 || (!_isCircle && (next < 0 || next >= count))) return false;

  // Adding the count keeps the left side from going negative: with 5 cells, a step back from 0
  // gives (-1 + 5) % 5 = 4, and a step on from 4 gives (5 + 5) % 5 = 0.
  _selectedListViewCellIndex = (next + count) % count;
  setHighlighted(true);
  scrollToItem(_selectedListViewCellIndex, STEP_TIME);
  return true;
}

int VorlaMyListView::StepOf(KeyName key) const {
  const bool vertical = direction() == ScrollDirection::Vertical;
  if (key == (vertical ? KeyName::Up : KeyName::Left)) return -1;
  return key == (vertical ? KeyName::Down : KeyName::Right) ? 1 : 0;
}

void VorlaMyListView::SetCurSelectedCellIndex(int index) {
  _selectedListViewCellIndex = index;
  if (isHighlighted()) setHighlighted(true);
}

void VorlaMyListView::SetCellClickCallBack(std::function<void(int)> callback) {
  if (callback) _onCellClick = std::move(callback);
}

void VorlaMyListView::ConfirmSelectedCell() {
  ClampSelection();
  // A copy, since the callback may set another.
  if (const auto callback = _onCellClick) callback(_selectedListViewCellIndex);
}

void VorlaMyListView::setHighlighted(bool on) {
  ListView::setHighlighted(on);
  if (_emptyNotice) _emptyNotice->setHighlighted(on && itemCount() == 0);
  // Done before the early return, so that both switching off and moving on put out the old cell.
  if (const auto last = std::exchange(_selectedListViewCell, nullptr)) last->SetHighlight(false);
  if (!on) return;
  ClampSelection();
  _selectedListViewCell = item<VorlaMyListViewCell>(_selectedListViewCellIndex);
  if (_selectedListViewCell) _selectedListViewCell->SetHighlight(true);
}

void VorlaMyListView::ListViewEvent(Selection selection, int index) {
  _selectedListViewCellIndex = index;
  setHighlighted(selection == Selection::Start);
  if (selection == Selection::End) ConfirmSelectedCell();
}

void VorlaMyListView::ClampSelection() {
  // The outer max decides last: an empty list gives min(index, -1), which becomes 0.
  _selectedListViewCellIndex = std::max(0, std::min(_selectedListViewCellIndex, itemCount() - 1));
}

void VorlaMyListView::SetEdgeMarks(const Handle<Node>& before, const Handle<Node>& after) {
  _beforeMark = before;
  _afterMark = after;
  ShowEdgeMarks();
}

void VorlaMyListView::ShowEdgeMarks() {
  if (!_beforeMark || !_afterMark) return;
  const Rect visible = G_Director->visibleRect();
  bool cutBefore = false;
  bool cutAfter = false;
  for (const auto& item : items()) {
    const Rect box = item->worldBox();
    // With the window's left edge at 0, a cell that starts at -20 does not count as cut, and one
    // at -30 does.
    cutBefore = cutBefore || box.left() < visible.left() - UNMARKED_OVERHANG;
    cutAfter = cutAfter || box.right() > visible.right() + UNMARKED_OVERHANG;
  }
  const bool shown = isVisible();
  const auto place = [](Node& mark, float worldX) {
    // The mark moves only sideways: its world height is read first and goes back in with the new
    // x.
    const float worldY = mark.parent()->toWorld(mark.position()).y;
    mark.setPosition(mark.parent()->toLocal(Vec2{worldX, worldY}));
  };
  place(*_beforeMark, visible.left() + MARK_INSET);
  place(*_afterMark, visible.right() - MARK_INSET);
  _beforeMark->setVisible(shown && cutBefore);
  _afterMark->setVisible(shown && cutAfter);
}

}  // namespace vorla
