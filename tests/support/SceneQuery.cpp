#include "support/SceneQuery.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace vorla::test {
namespace {

void collect(Node& node, std::vector<Handle<Node>>& found) {
  if (!node.isVisible()) return;
  found.emplace_back(node);
  for (const auto& child : node.children()) {
    collect(*child, found);
  }
}

Handle<Node> showingBelow(Node& root, std::string_view path) {
  const auto slash = path.find('/');
  for (const auto& node : showingNodes(root)) {
    if (node->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return node;
    if (auto below = showingBelow(*node, path.substr(slash + 1))) return below;
  }
  return nullptr;
}

std::optional<std::string> textIn(const Handle<Node>& node) {
  if (const auto label = node.as<Label>()) return label->text();
  if (const auto digits = node.as<DigitLabel>()) return digits->text();
  return std::nullopt;
}

}  // namespace

std::vector<Handle<Node>> showingNodes(Node& root) {
  std::vector<Handle<Node>> found;
  collect(root, found);
  std::ranges::reverse(found);
  return found;
}

std::vector<Handle<Node>> showingNodes() {
  return showingNodes(*G_Director->runningScene());
}

Handle<Node> showing(std::string_view path) {
  return showingBelow(*G_Director->runningScene(), path);
}

int focusRingsShowing() {
  return static_cast<int>(std::ranges::count_if(allShowing<Widget>(), [](const auto& widget) {
    return widget->isHighlighted() && !widget.template as<ListView>();
  }));
}

bool uncovered(const Node& node) {
  const Vec2 middle = node.worldBox().center();
  for (const auto& above : showingNodes()) {
    const bool draws = above.as<Sprite>() || above.as<Label>() || above.as<Button>();
    if (!draws || !above->worldBox().contains(middle)) continue;
    for (const Node* part = above.get(); part; part = part->parent()) {
      if (part == &node) return true;
    }
    return false;
  }
  return false;
}

std::string showingText() {
  std::string lines;
  for (const auto& node : showingNodes()) {
    if (const auto text = textIn(node)) lines += *text + '\n';
  }
  return lines;
}

bool shows(std::string_view fragment) {
  return showingText().find(fragment) != std::string::npos;
}

std::string textOf(std::string_view path) {
  const auto text = textIn(showing(path));
  expect(text.has_value(), "no label shows under the name " + std::string(path));
  return *text;
}

testing::AssertionResult insideSafeArea(std::string_view path) {
  const auto node = showing(path);
  if (!node) return testing::AssertionFailure() << path << " does not show";
  return insideSafeArea(*node);
}

testing::AssertionResult insideSafeArea(const Node& node) {
  constexpr float SIDE = 96;
  constexpr float END = 54;
  const Rect box = node.worldBox();
  std::string crossed;
  const auto check = [&](bool inside, std::string_view edge, float at) {
    if (!inside) crossed += fmt::format(" {} at {}", edge, at);
  };
  check(box.left() >= SIDE, "left", box.left());
  check(box.right() <= DESIGN_RESOLUTION.width - SIDE, "right", box.right());
  check(box.bottom() >= END, "bottom", box.bottom());
  check(box.top() <= DESIGN_RESOLUTION.height - END, "top", box.top());
  if (crossed.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << node.name() << " crosses the safe area:" << crossed;
}

bool overlap(const Rect& one, const Rect& other) {
  return !one.intersection(other).empty();
}

}  // namespace vorla::test
