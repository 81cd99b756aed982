/*
 * Places the visible children of a group side by side, using their scaled widths.
 */
#include "app/dezhou/lobby/table/views/ButtonGroupDZ.h"

#include <vector>

namespace vorla::dz {
namespace {

constexpr float GAP = 5;

}  // namespace

void LayOutGroup(Node& group, float room) {
  std::vector<Node*> shown;
  float width = 0;
  for (const auto& child : group.children()) {
    if (!child->isVisible()) continue;
    shown.push_back(child.get());
    width += child->size().width * child->scale().x;
  }
  if (shown.empty()) return;
  width += GAP * static_cast<float>(shown.size() - 1);
  // In a room of 100, a width of 80 starts at -40; a width of 120 starts at -70 and ends at 50.
  float left = width < room ? -width / 2 : room / 2 - width;
  for (Node* part : shown) {
    const float partWidth = part->size().width * part->scale().x;
    part->setAnchor(ANCHOR_CENTER);
    part->setPosition({left + partWidth / 2, 0});
    left += partWidth + GAP;
  }
}

}  // namespace vorla::dz
