#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// A component for moving among a scene's nodes by the arrow keys, in rows. It keeps no more than
/// its first settings: every operation leaves it as it is and finds no node. No scene adds it; the
/// shell's screens move their focus through the keypad dispatcher.
class NodeNavigation : public Node {
public:
  enum Direction { KeyLeft = 0, KeyRight = 1, KeyUp = 2, KeyDown = 3 };

  static constexpr const char* NAME = "NodeNavigation";

  void setNavigationStyle(bool /*horizontal*/, bool /*vertical*/) {}
  void addRow(const std::vector<Handle<Node>>& /*row*/) {}
  void setDefaultNode(const Handle<Node>& /*node*/) {}
  void getNextNode(Direction /*direction*/) {}
  void peekNextNode(Direction /*direction*/) {}

  bool isHorizontal() const { return horizontal_; }
  bool isVertical() const { return vertical_; }
  bool isCircular() const { return circular_; }
  int rows() const { return rows_; }
  const std::vector<Handle<Node>>& nodes() const { return nodes_; }
  const Handle<Node>& defaultNode() const { return defaultNode_; }

protected:
  void OnCreate() override { setName(NAME); }

private:
  std::vector<Handle<Node>> nodes_;
  int rows_ = 0;
  bool horizontal_ = true;
  bool vertical_ = false;
  Handle<Node> defaultNode_;
  bool circular_ = false;
};

}  // namespace vorla::ddz
