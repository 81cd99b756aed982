#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vorla {

/// Keeps its children lined up, left to right and then downwards, and takes their size. It goes by
/// their sizes alone: a hidden or scaled child keeps its place.
class Stack : public Node {
public:
  enum class Flow { Row, Column, Grid };

  struct Arrangement {
    Flow flow = Flow::Row;
    Vec2 gap = {};
    float align = 0.5F;       ///< across a row or column: 0 is the top or left, 1 the other side
    std::size_t columns = 1;  ///< of a grid, whose cells are as large as its largest child
  };

  explicit Stack(Arrangement arrangement) : _arrangement(arrangement) {}

  const Arrangement& arrangement() const { return _arrangement; }
  void setArrangement(Arrangement arrangement);

  /// The children in the order of the line, which their z-order does not change.
  const std::vector<Handle<Node>>& items() const { return _items; }
  void moveItem(std::size_t from, std::size_t to);

  /// The place of an item, whatever its scale.
  static Rect placeOf(const Node& item);

protected:
  void onChildrenChange() override;

private:
  void arrange();
  void arrangeRow(Size largest);
  void arrangeColumn(Size largest);
  void arrangeGrid(Size cell);

  Arrangement _arrangement;
  std::vector<Handle<Node>> _items;
};

}  // namespace vorla
