/*
 * Turns key presses into scrolls of one cell, and counts the steps taken so that the ends can be
 * told without asking the list for its offset.
 */
#include "app/lobby/contest/signup/promotion/StepScroller.h"

#include "app/lobby/common/Settings.h"

namespace vorla {
namespace {

constexpr Seconds STEP_TIME = 0.3;

}  // namespace

void StepScroller::AddCell(Owned<VorlaMyListViewCell> cell) const {
  const bool touchable = !G_Settings->IsTv();
  _list->setTouchEnabled(touchable);
  _list->addItem(std::move(cell))->setTouchEnabled(touchable);
}

void StepScroller::GoBack() {
  if (CanGoBack()) Step(-1);
}

void StepScroller::GoForward() {
  if (CanGoForward()) Step(1);
}

void StepScroller::Step(int direction) {
  // Presses are dropped until the step's frames are over. Otherwise offset() would be read in
  // mid-scroll and the list would come to rest between two cells.
  if (G_Clock->frame() < _busyUntilFrame) return;
  _busyUntilFrame = G_Clock->frame() + framesIn(STEP_TIME);
  _steps += direction;
  _list->scrollTo(_list->offset() + static_cast<float>(direction) * CellLength(), STEP_TIME);
}

void StepScroller::Reveal(int index) const {
  // Index 5 gives 5 - 3 = 2 cells, scrolled in 0.6 s. Indexes 0 to 3 fit in the first view and
  // cause no scroll.
  const int cells = index - (VISIBLE_CELLS - 1);
  if (cells > 0) _list->scrollTo(static_cast<float>(cells) * CellLength(), cells * STEP_TIME);
}

float StepScroller::CellLength() const {
  const auto cell = _list->item(0);
  if (!cell) return 0;
  return _list->direction() == ScrollDirection::Vertical ? cell->size().height : cell->size().width;
}

}  // namespace vorla
