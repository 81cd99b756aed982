/*
 * Sets a node's colour or image by its actual kind, found with dynamic_cast, so that callers need
 * only a plain Node.
 */
#include "engine/layout/reading/Properties.h"

#include "engine/render/nodes/NineSlice.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {

void setColorOf(Node& node, Color color) {
  if (auto* label = dynamic_cast<Label*>(&node)) {
    label->setTextColor(color);
  } else {
    node.setColor(color);
  }
}

bool showsImage(const Node& node) {
  return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node);
}

// A node of any other kind is left unchanged, without complaint.
void setImageOf(Node& node, const std::string& image) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(image);
  if (auto* slice = dynamic_cast<NineSlice*>(&node)) slice->setPicture(image);
}

}  // namespace vorla
