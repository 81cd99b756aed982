/*
 * Answers what is on show by walking the tree of the running scene. Nearly everything rests on
 * `showingNodes`, which lists the visible nodes topmost first; finding by name, collecting texts
 * and judging what covers a node all take the first match in that order. `contrastOf` also
 * captures the frame and measures its pixels. These functions need a running scene, since they
 * dereference it unchecked.
 */
#include "support/SceneQuery.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Display.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/Bitmap.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace vorla::test {
namespace {

void collect(Node& node, std::vector<Handle<Node>>& found) {
  // An invisible node ends the descent, so its children are left out even if they are visible
  // themselves.
  if (!node.isVisible()) return;
  found.emplace_back(node);
  for (const auto& child : node.children()) {
    collect(*child, found);
  }
}

Handle<Node> showingBelow(Node& root, std::string_view path) {
  const auto slash = path.find('/');
  // If the topmost node of the first name has nothing fitting below it, the next one of that name
  // is tried. For "a/b", b may lie at any depth below a.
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

/// The relative luminance of a pixel, as contrast ratios count it.
double luminance(Pixel pixel) {
  const auto linear = [](std::uint8_t channel) {
    const double value = channel / 255.0;
    // Undoes the sRGB curve, for light does not grow evenly with the channel value: 128 of 255
    // counts as about 0.216, not 0.5.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

}  // namespace

std::vector<Handle<Node>> showingNodes(Node& root) {
  std::vector<Handle<Node>> found;
  collect(root, found);
  // The walk puts parents before children and earlier siblings before later ones. Reversed, a root
  // with children b and c gives c, b, root.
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
    // Nodes of other kinds, such as plain containers, are passed over. The first drawing node over
    // the middle decides; climbing its parents lets a label on a button count for the button.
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
  // Gathers every crossed edge, so that one failure names them all. A box exactly on the line
  // passes: on a 1920 by 1080 screen, left 96 and right 1824 are still inside.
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

double contrastOf(std::string_view path) {
  const auto node = showing(path);
  expect(static_cast<bool>(node), "nothing shows under the name " + std::string(path));
  const Bitmap frame = G_Display->capture();
  // The frame may be smaller than the design, and its rows count downwards while world y counts
  // upwards. In a frame 480 wide the scale is 0.25, so the point (960, 1000) is column 240, row
  // 20.
  const float scale = static_cast<float>(frame.width()) / DESIGN_RESOLUTION.width;
  const auto at = [&](float x, float y) -> std::optional<double> {
    const auto column = static_cast<int>(x * scale);
    const auto row = static_cast<int>((DESIGN_RESOLUTION.height - y) * scale);
    if (column < 0 || row < 0 || column >= frame.width() || row >= frame.height()) return {};
    return luminance(frame.at(column, row));
  };

  constexpr float RING = 6;
  const Rect box = node->worldBox();
  std::vector<double> around;
  const auto sample = [&](float x, float y) {
    // Points off the frame are left out, so a label at the border is judged by the rest of its
    // ring.
    if (const auto light = at(x, y)) around.push_back(*light);
  };
  for (float x = box.left() - RING; x <= box.right() + RING; x += 2) {
    sample(x, box.bottom() - RING);
    sample(x, box.top() + RING);
  }
  for (float y = box.bottom() - RING; y <= box.top() + RING; y += 2) {
    sample(box.left() - RING, y);
    sample(box.right() + RING, y);
  }
  expect(!around.empty(), "the label lies off the screen");
  // The median keeps a few odd pixels, such as a neighbour's edge, from shifting the background.
  // `nth_element` puts just that one value in place; of an even number it is the upper of the
  // middle two.
  std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2),
                   around.end());
  const double background = around[around.size() / 2];
  // Starting from the background gives a contrast of 1 if nothing inside stands out.
  double letters = background;
  // One pixel of the frame per step, which is 4 units at a scale of 0.25, so thin strokes are not
  // skipped.
  for (float y = box.bottom(); y < box.top(); y += 1 / scale) {
    for (float x = box.left(); x < box.right(); x += 1 / scale) {
      const auto light = at(x, y);
      if (light && std::abs(*light - background) > std::abs(letters - background)) letters = *light;
    }
  }
  // The lighter goes on top, so dark on light and light on dark count alike. White on black is
  // 1.05 / 0.05 = 21.
  return (std::max(letters, background) + 0.05) / (std::min(letters, background) + 0.05);
}

bool overlap(const Rect& one, const Rect& other) {
  return !one.intersection(other).empty();
}

}  // namespace vorla::test
