#include "engine/layout/reading/TreeBuilder.h"

#include "engine/layout/reading/Keyframes.h"
#include "engine/layout/reading/NodeMakers.h"
#include "engine/layout/reading/Placement.h"
#include "engine/layout/reading/StateLook.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace vorla {
namespace {

Handle<Node> addTo(Node& parent, Owned<Node> child) {
  auto* view = dynamic_cast<ScrollView*>(&parent);
  return view ? view->addItem(std::move(child)) : parent.addChild(std::move(child));
}

/// Comes after the children, one of which may be the label.
void readCaption(Node& node, Attributes& attributes) {
  auto* button = dynamic_cast<Button*>(&node);
  if (!button) return;
  if (const auto text = attributes.get("text")) button->setCaption(text->lines());
}

class TreeBuilder {
public:
  Owned<Node> buildRoot(const Element& layout) {
    Attributes attributes(layout);
    auto root = build(attributes, {});
    readAnimations(*root, layout, root->size());
    _keyframes.finish(*root, attributes);
    attributes.rejectUnknown();
    return root;
  }

private:
  Owned<Node> build(Attributes& attributes, Size room) {
    auto node = makeNode(attributes, room);
    node->setCascades(true);
    readPlacement(*node, attributes, room);
    readStateLook(*node, attributes);
    // A stack has no size before its children, so their percentages go by what is around it.
    const bool isStack = dynamic_cast<Stack*>(node.get()) != nullptr;
    buildChildren(*node, attributes.element(), isStack ? room : node->size());
    readCaption(*node, attributes);
    return node;
  }

  void buildChildren(Node& parent, const Element& element, Size room) {
    std::vector<std::pair<Handle<Node>, const Element*>> built;
    for (const auto& child : element.children) {
      if (child.tag == "clip" && element.tag == "layout") {
        _keyframes.readClip(child);
      } else if (child.tag != "animate") {
        Attributes attributes(child);
        built.emplace_back(addTo(parent, build(attributes, room)), &child);
        attributes.rejectUnknown();
      }
    }
    // Only now do the children of a stack have the places that their offsets count from.
    for (const auto& [node, child] : built) {
      readAnimations(*node, *child, room);
    }
  }

  void readAnimations(Node& node, const Element& element, Size room) {
    for (const auto& child : element.children) {
      if (child.tag == "animate") _keyframes.readAnimation(child, node, room);
    }
  }

  Keyframes _keyframes;
};

}  // namespace

Owned<Node> buildTree(const Element& layout) {
  return TreeBuilder().buildRoot(layout);
}

}  // namespace vorla
