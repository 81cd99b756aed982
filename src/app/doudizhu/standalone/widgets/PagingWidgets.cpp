/*
 * Scrolls a strip of cells by moving one inner node inside a clipped parent, and separately draws
 * a row of page dots. Each change to the cells is followed by a new layout that also keeps the
 * current index, counted from 1, in range. Touches go through onTouch() to handlers that share one
 * drag record; dragging moves the strip through setContentOffset(), and the end of a drag is left
 * to the subclass. PageControl answers it by choosing a page and scrolling there.
 */
#include "app/doudizhu/standalone/widgets/PagingWidgets.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {
namespace {

constexpr int SCROLL_TAG = 52;

float widthOf(const Node& node) {
  return node.size().width;
}

float heightOf(const Node& node) {
  return node.size().height;
}

}  // namespace

ScrollView::ScrollView(Rect touchRect, int direction, std::optional<Rect> clipRect)
    : direction(direction), touchRect(touchRect), _clipRect(clipRect.value_or(touchRect)) {
  expect(direction == DIRECTION_VERTICAL || direction == DIRECTION_HORIZONTAL,
         "ScrollView:ctor() - invalid direction");
}

void ScrollView::OnCreate() {
  view = add<Node>();
  placeClip();
  _touches = Node::onTouch(
      {.began = [this](const Touch& touch) { return onTouch("began", touch.location); },
       .moved = [this](const Touch& touch) { onTouch("moved", touch.location); },
       .ended = [this](const Touch& touch) { onTouch("ended", touch.location); },
       .cancelled = [this](const Touch& touch) { onTouch("cancelled", touch.location); }});
}

void ScrollView::placeClip() {
  setPosition(_clipRect.origin);
  setSize(_clipRect.size);
  setClipsChildren(true);
}

void ScrollView::addCell(Owned<ScrollViewCell> cell) {
  _cells.push_back(view->addChild(std::move(cell)));
  reorderAllCells();
  events.emit("addCell", Json::object({{"count", _cells.size()}}));
}

void ScrollView::insertCellAtIndex(Owned<ScrollViewCell> cell, int index) {
  // Places count from 1, and count + 1 is allowed because it appends.
  expect(index >= 1 && index <= static_cast<int>(_cells.size()) + 1, "no such place for a cell");
  _cells.insert(_cells.begin() + index - 1, view->addChild(std::move(cell)));
  reorderAllCells();
  events.emit("insertCellAtIndex", Json::object({{"index", index}, {"count", _cells.size()}}));
}

void ScrollView::removeCellAtIndex(int index) {
  expect(index >= 1 && index <= static_cast<int>(_cells.size()), "no such cell");
  removeIfPresent(_cells.at(index - 1));
  _cells.erase(_cells.begin() + index - 1);
  reorderAllCells();
  events.emit("removeCellAtIndex", Json::object({{"index", index}, {"count", _cells.size()}}));
}

Handle<ScrollViewCell> ScrollView::getCurrentCell() const {
  return currentIndex > 0 ? _cells.at(currentIndex - 1) : Handle<ScrollViewCell>();
}

// Lays the cells end to end: sideways from x 0 to the right, or downwards from y 0 into negative
// y. The strip becomes as long as all cells together and as wide across as the largest one. Three
// cells 300 wide stand at 0, 300 and 600 in a strip of 900. The strip's own position is not
// touched here.
void ScrollView::reorderAllCells() {
  float along = 0;
  float across = 0;
  for (const auto& cell : _cells) {
    cell->setAnchor({0, isHorizontal() ? 0.0F : 1.0F});
    if (isHorizontal()) {
      cell->setPosition({along, 0});
      along += widthOf(*cell);
      across = std::max(across, heightOf(*cell));
    } else {
      cell->setPosition({0, -along});
      along += heightOf(*cell);
      across = std::max(across, widthOf(*cell));
    }
  }
  const int count = static_cast<int>(_cells.size());
  // The first cell added raises the index from 0 to 1, which is what lets onTouch() accept
  // touches. Removing the last of three while it is current moves the index to 2.
  currentIndex = count == 0 ? 0 : std::clamp(currentIndex, 1, count);
  view->setSize(isHorizontal() ? Size{along, across} : Size{across, along});
}

void ScrollView::scrollToCell(int index, bool animated, Seconds time, Ease easing) {
  if (_cells.empty()) {
    currentIndex = 0;
    return;
  }
  currentIndex = std::clamp(index, 1, static_cast<int>(_cells.size()));
  float before = 0;
  for (int cell = 0; cell < currentIndex - 1; ++cell) {
    before += isHorizontal() ? widthOf(*_cells.at(cell)) : heightOf(*_cells.at(cell));
  }
  // The offset is the total extent of the cells before the target. For the third cell of 300 each
  // that is 600: a sideways strip moves left to -600, a downward one moves up by 600.
  setContentOffset(isHorizontal() ? -before : before, animated, time, easing);
  events.emit("scrollToCell", Json::object({{"animated", animated}, {"time", time}}));
}

// Stores the offset as asked but limits the position drawn to 140 beyond either end. With a
// sideways strip of 900 and a touch rectangle 300 wide, the position stays between -740 and 140,
// so an offset of 200 is stored as 200 and drawn at 140.
void ScrollView::setContentOffset(float offset, bool animated, Seconds time, Ease easing) {
  float limited = offset;
  if (isHorizontal()) {
    offsetX = offset;
    const float upper = bouncThreshold;
    const float lower = -view->size().width - bouncThreshold + touchRect.size.width;
    if (limited > upper) {
      limited = upper;
    } else if (limited < lower) {
      limited = lower;
    }
  } else {
    offsetY = offset;
    const float lower = -bouncThreshold;
    const float upper = view->size().height + bouncThreshold - touchRect.size.height;
    if (limited > upper) {
      limited = upper;
    } else if (limited < lower) {
      limited = lower;
    }
  }
  // Cells hang down from the top edge when the strip runs downwards.
  const Vec2 position =
      isHorizontal() ? Vec2{limited, offsetY} : Vec2{offsetX, limited + size().height};
  // A scroll still running would go on moving the strip away from the new position.
  view->stopAction(SCROLL_TAG);
  if (animated) {
    view->runAction(act::moveTo(time, position, easing), SCROLL_TAG);
  } else {
    view->setPosition(position);
  }
}

void ScrollView::setTouchRect(Rect rect) {
  touchRect = rect;
  events.emit("setTouchRect", Json::object());
}

void ScrollView::setClippingRect(Rect rect) {
  _clipRect = rect;
  placeClip();
  events.emit("setClippingRect", Json::object());
}

void ScrollView::setTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  events.emit("setTouchEnabled", Json::object({{"enabled", enabled}}));
}

bool ScrollView::onTouch(std::string_view phase, Vec2 point) {
  // The index is 0 while there are no cells, so an empty strip is turned away before the handlers
  // below use the current cell.
  if (currentIndex < 1 || !_touchEnabled) return false;
  if (phase == "began") return onTouchBegan(point);
  if (!drag) return false;
  if (phase == "moved") {
    onTouchMoved(point);
  } else if (phase == "ended") {
    onTouchEnded(point);
  } else {
    drag.reset();
  }
  return true;
}

bool ScrollView::onTouchBegan(Vec2 point) {
  if (!touchRect.contains(point)) return false;
  // The offsets at the start are kept because each move is measured from the first point, not from
  // the last one: starting at -300 with the finger 50 to the left gives -350.
  drag = Drag{.currentOffsetX = offsetX, .currentOffsetY = offsetY, .start = point};
  getCurrentCell()->onTouch("began", point);
  return true;
}

void ScrollView::onTouchMoved(Vec2 point) {
  const float moved = isHorizontal() ? point.x - drag->start.x : point.y - drag->start.y;
  // At 40 units the touch becomes a drag for good, even if the finger comes back. The cell hears
  // "cancelled" once and no further moves; at 39 it is still a tap.
  if (drag->isTap && std::abs(moved) >= dragThreshold) {
    drag->isTap = false;
    getCurrentCell()->onTouch("cancelled", point);
  }
  if (drag->isTap) return getCurrentCell()->onTouch("moved", point);
  setContentOffset(moved + (isHorizontal() ? drag->currentOffsetX : drag->currentOffsetY));
}

void ScrollView::onTouchEnded(Vec2 point) {
  // Copied first, since the reset destroys the record. The cell's handlers then run with no drag
  // in progress.
  const bool tap = drag->isTap;
  drag.reset();
  if (tap) {
    getCurrentCell()->onTouch("ended", point);
    getCurrentCell()->onTap(point);
  } else {
    onTouchEndedWithoutTap(point);
  }
}

// A strip whose drags can end needs a subclass that overrides this.
void ScrollView::onTouchEndedWithoutTap(Vec2 /*point*/) {
  throw Fault("ScrollView:onTouchEndedWithoutTap() - inherited class must override this method");
}

void PageControl::onTouchEndedWithoutTap(Vec2 /*point*/) {
  // The sign is turned so that the distance scrolled grows from 0 in both directions. The first
  // page whose middle lies beyond it wins: with pages of 300, a distance of 400 passes the middle
  // at 150 but not the one at 450, so page 2 is chosen. Beyond the last middle the last page stays
  // chosen, and a negative distance gives page 1.
  const float distance = isHorizontal() ? -getOffsetX() : getOffsetY();
  int page = static_cast<int>(cells().size());
  float start = 0;
  for (int index = 0; index < static_cast<int>(cells().size()); ++index) {
    const Node& cell = *cells().at(index);
    const float extent = isHorizontal() ? widthOf(cell) : heightOf(cell);
    if (start + extent / 2 > distance) {
      page = index + 1;
      break;
    }
    start += extent;
  }
  scrollToCell(page, true);
}

SlideIndicator::SlideIndicator(int totalpages, int curpage, std::string normalImage,
                               std::string selImage, float span)
    : totalpages(totalpages),
      curpage(curpage),
      normalImage(std::move(normalImage)),
      selImage(std::move(selImage)),
      span(span) {
  expect(totalpages > 0, "a page indicator needs a page");
}

void SlideIndicator::OnCreate() {
  for (int page = 1; page <= totalpages; ++page) {
    auto dot = create<Sprite>(normalImage);
    dot->setAnchor(ANCHOR_CENTER);
    dot->setPosition({static_cast<float>(page - 1) * span, 0});
    dots.push_back(addChild(std::move(dot)));
  }
  // The constructor does not check curpage against the number of dots; one out of range is ignored
  // here and leaves no dot selected.
  markSelected(curpage, true);
}

void SlideIndicator::markSelected(int page, bool selected) {
  if (page < 1 || page > static_cast<int>(dots.size())) return;
  // A reference into the list, so that the assignment at the end puts the new sprite in the old
  // one's place. The old dot is removed only after its position has been read.
  Handle<Node>& dot = dots.at(page - 1);
  auto replacement = create<Sprite>(selected ? selImage : normalImage);
  replacement->setAnchor(ANCHOR_CENTER);
  replacement->setPosition(dot->position());
  Handle<Node> placed = addChild(std::move(replacement));
  dot->removeFromParent();
  dot = placed;
}

// Moves the row left by half its width so that it is centred on the position set before: five dots
// 20 apart span 80 and move by 40. Each call moves it again, so call it once per position set. A
// single dot stays put.
void SlideIndicator::alignTo() {
  const float width = static_cast<float>(totalpages - 1) * span;
  if (width > 0) setPosition(position() - Vec2{width / 2, 0});
}

void SlideIndicator::selectPage(int page) {
  // The list is empty until OnCreate() has run, so an earlier call changes nothing, not even the
  // current page.
  if (page < 1 || page > static_cast<int>(dots.size())) return;
  // The page selected before goes back to an ordinary dot.
  if (page != curpage) markSelected(curpage, false);
  curpage = page;
  markSelected(page, true);
}

}  // namespace vorla::ddz
