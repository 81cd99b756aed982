/*
 * Lines up child nodes and takes on the size of the result. The order lives in _items, apart from
 * the scene's children: onChildrenChange brings the list up to date, moveItem reorders it, and
 * both finish in arrange. Positions count from the bottom left with y pointing up, so columns and
 * grids are worked out from below.
 */
#include "engine/widget/Stack.h"

#include <algorithm>

namespace vorla {
namespace {

Vec2 pivotOf(const Node& node) {
  return {node.anchor().x * node.size().width, node.anchor().y * node.size().height};
}

void putCornerAt(Node& item, Vec2 corner) {
  // Adding the pivot makes the placement independent of the item's anchor.
  item.setPosition(corner + pivotOf(item));
}

float spanOf(std::size_t count, float length, float gap) {
  // Three cells of 50 with a gap of 10 span 170. Without the zero case, no cells would span minus
  // one gap.
  return count == 0 ? 0 : static_cast<float>(count) * (length + gap) - gap;
}

}  // namespace

void Stack::setArrangement(Arrangement arrangement) {
  _arrangement = arrangement;
  arrange();
}

void Stack::moveItem(std::size_t from, std::size_t to) {
  expect(from < _items.size() && to < _items.size(), "no such place in the line");
  const auto item = _items[from];
  _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(from));
  // The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D.
  _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(to), item);
  arrange();
}

Rect Stack::placeOf(const Node& item) {
  return {item.position() - pivotOf(item), item.size()};
}

void Stack::onChildrenChange() {
  // Items that are gone or have another parent must leave first, or the size comparison below
  // could stop the search too early.
  std::erase_if(_items, [this](const auto& item) { return !item || item->parent() != this; });
  // Children come one at a time, and a new one is usually drawn last.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    if (_items.size() == children().size()) break;
    const Handle<Node> item(**child);
    if (item && std::ranges::find(_items, item) == _items.end()) _items.push_back(item);
  }
  arrange();
}

void Stack::arrange() {
  Size largest;
  for (const auto& item : _items) {
    largest.width = std::max(largest.width, item->size().width);
    largest.height = std::max(largest.height, item->size().height);
  }
  switch (_arrangement.flow) {
    case Flow::Row: return arrangeRow(largest);
    case Flow::Column: return arrangeColumn(largest);
    case Flow::Grid: return arrangeGrid(largest);
  }
}

void Stack::arrangeRow(Size largest) {
  float left = 0;
  for (const auto& item : _items) {
    // An align of 0 means the top, hence the inversion: an item of 60 in a row of 100 then starts
    // at 40.
    putCornerAt(*item, {left, (largest.height - item->size().height) * (1 - _arrangement.align)});
    left += item->size().width + _arrangement.gap.x;
  }
  setSize({_items.empty() ? 0 : left - _arrangement.gap.x, largest.height});
}

void Stack::arrangeColumn(Size largest) {
  float bottom = 0;
  // The last item lies at the bottom, so the walk goes backwards.
  for (auto next = _items.rbegin(); next != _items.rend(); ++next) {
    Node& item = **next;
    putCornerAt(item, {(largest.width - item.size().width) * _arrangement.align, bottom});
    bottom += item.size().height + _arrangement.gap.y;
  }
  setSize({largest.width, _items.empty() ? 0 : bottom - _arrangement.gap.y});
}

void Stack::arrangeGrid(Size cell) {
  const auto columns = std::max<std::size_t>(1, _arrangement.columns);
  // Rounds up: 7 items in 3 columns need 3 rows, and the first item has 2 rows below it.
  const auto rows = (_items.size() + columns - 1) / columns;
  const Vec2 gap = _arrangement.gap;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const auto rowsBelow = rows - 1 - i / columns;
    const Vec2 corner{static_cast<float>(i % columns) * (cell.width + gap.x),
                      static_cast<float>(rowsBelow) * (cell.height + gap.y)};
    putCornerAt(*_items[i], corner + cell.center() - _items[i]->size().center());
  }
  setSize({spanOf(columns, cell.width, gap.x), spanOf(rows, cell.height, gap.y)});
}

}  // namespace vorla
