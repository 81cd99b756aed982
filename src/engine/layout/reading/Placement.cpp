/*
 * Places a node in its parent and reads the plain properties that go with that, such as name,
 * order and scale. Except for position and anchor, an absent attribute leaves the node's own value
 * alone. readAnchor() is shared with the makers of labels, which derive their text alignment from
 * it.
 */
#include "engine/layout/reading/Placement.h"

#include <cctype>

namespace vorla {
namespace {

void readFlip(Node& node, const Value& flip) {
  const auto [x, y] = flip.choice<std::pair<bool, bool>>(
      {{"", {false, false}}, {"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
  node.setFlippedX(x);
  node.setFlippedY(y);
}

}  // namespace

Vec2 readAnchor(Attributes& attributes) {
  const auto anchor = attributes.get("anchor", "center");
  // A first letter means a name from the list below, anything else means numbers. An empty value
  // goes to pair(), which rejects it. The cast is needed because std::isalpha is undefined for
  // negative characters.
  if (anchor.text().empty() || std::isalpha(static_cast<unsigned char>(anchor.text()[0])) == 0) {
    return anchor.pair();
  }
  return anchor.choice<Vec2>({{"center", ANCHOR_CENTER},
                              {"left", {0, 0.5F}},
                              {"right", {1, 0.5F}},
                              {"top", {0.5F, 1}},
                              {"bottom", {0.5F, 0}},
                              {"top-left", {0, 1}},
                              {"top-right", {1, 1}},
                              {"bottom-left", {0, 0}},
                              {"bottom-right", {1, 0}}});
}

void readPlacement(Node& node, Attributes& attributes, Size room) {
  const auto at = attributes.get("at");
  const auto offset = attributes.get("offset");
  // The offset adds to the position, whichever way that was found: in a room of 200 by 100, the
  // offset "10 -5" alone gives 110, 45.
  node.setPosition((at ? at->pair(room) : room.center()) + (offset ? offset->pair(room) : Vec2{}));
  node.setAnchor(readAnchor(attributes));

  if (const auto name = attributes.get("name")) node.setName(std::string(name->text()));
  if (const auto tag = attributes.get("tag")) node.setTag(tag->integer());
  if (const auto z = attributes.get("z")) node.setZOrder(z->integer());
  if (const auto scale = attributes.get("scale")) node.setScale(scale->pair());
  if (const auto rotation = attributes.get("rotation")) node.setRotation(rotation->number());
  if (const auto flip = attributes.get("flip")) readFlip(node, *flip);
  if (const auto clip = attributes.get("clip")) node.setClipsChildren(clip->flag());
}

}  // namespace vorla
