/*
 * Gives a node its look for the normal state and, if anything in it depends on a widget's state,
 * keeps it up to date. readStateLook() reads the variants, applies the normal ones and, only where
 * something varies, ties a StateFollower to the node's lifecycle. The follower subscribes to the
 * nearest widget when the node enters and lets go when it exits.
 */
#include "engine/layout/reading/StateLook.h"

#include <cmath>
#include <memory>

#include "engine/action/Ease.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/reading/Properties.h"
#include "engine/widget/Widget.h"

namespace vorla {
namespace {

constexpr float ZOOM_FRAMES = 8;

// One word of "when": the flag of the state to look at, and the value that it must have.
struct Condition {
  bool WidgetState::*flag;
  bool wanted;
};

struct Variants {
  std::vector<Condition> conditions;
  ByState<Color> color;
  ByState<int> opacity;
  ByState<float> zoom;
  ByState<std::string> image;

  bool vary() const {
    return !conditions.empty() || color.varies() || opacity.varies() || zoom.varies() ||
           image.varies();
  }

  // Every condition must hold. With no conditions the answer is true, so an element without "when"
  // is shown in all states.
  bool shows(WidgetState state) const {
    return std::ranges::all_of(conditions, [state](const Condition& condition) {
      return state.*condition.flag == condition.wanted;
    });
  }
};

Condition readCondition(const Value& word) {
  // "!selected" gives the flag `selected` with false wanted. part() keeps the attribute's name and
  // place for the complaint about an unknown word.
  const bool negated = word.text().starts_with('!');
  const auto flag = word.part(word.text().substr(negated ? 1 : 0))
                        .choice<bool WidgetState::*>({{"focused", &WidgetState::focused},
                                                      {"selected", &WidgetState::selected},
                                                      {"pressed", &WidgetState::pressed},
                                                      {"disabled", &WidgetState::disabled}});
  return {flag, !negated};
}

Variants readVariants(const Node& node, Attributes& attributes) {
  const auto number = [](const Value& value) { return value.number(); };
  const auto color = attributes.get("color", "#FFFFFF").color();
  const auto opacity = attributes.get("opacity", "255").integer();
  Variants variants{.color = attributes.byState("color", color, &Value::color),
                    .opacity = attributes.byState("opacity", opacity, &Value::integer),
                    .zoom = attributes.byState("zoom", 1.0F, number)};
  // Only for nodes that setImageOf() can change. A button has an "image" too, but its maker hands
  // those pictures to the button itself.
  if (showsImage(node)) variants.image = attributes.pictures("image");
  for (const auto& word : attributes.get("when", "").words()) {
    variants.conditions.push_back(readCondition(word));
  }
  return variants;
}

// Begins with the node itself, so a widget follows its own state.
Widget* nearestWidget(Node& from) {
  for (Node* node = &from; node; node = node->parent()) {
    if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
  }
  return nullptr;
}

/// Sets only what differs between two states, so that what code has set otherwise stays.
class StateFollower {
public:
  StateFollower(Node& node, Variants variants) : _node(node), _variants(std::move(variants)) {}

  void attach() {
    auto* widget = nearestWidget(*_node);
    if (!widget) return;
    show(widget->state());
    // Entering should not animate: show() may have begun to ease the zoom, so that is stopped and
    // the final zoom set at once.
    _zooming.cancel();
    _node->setZoom(_variants.zoom.in(_state));
    _watching = widget->watchState([this](WidgetState state) { show(state); });
  }

  void detach() {
    _watching.cancel();
    _zooming.cancel();
  }

private:
  void show(WidgetState state) {
    // The new state is stored first, and both are then compared value by value. If pressed and
    // normal have the same colour, going between them does not touch the colour.
    const auto before = std::exchange(_state, state);
    const auto differs = [&](const auto& value) { return value.in(before) != value.in(state); };
    if (_variants.shows(before) != _variants.shows(state))
      _node->setVisible(_variants.shows(state));
    if (differs(_variants.color)) setColorOf(*_node, _variants.color.in(state));
    if (differs(_variants.opacity)) _node->setOpacity(_variants.opacity.in(state));
    if (differs(_variants.image)) setImageOf(*_node, _variants.image.in(state));
    if (differs(_variants.zoom)) easeZoomTo(_variants.zoom.in(state));
  }

  /// A timer rather than an action, which a screen's `stopAllActions` would freeze half-way.
  void easeZoomTo(float target) {
    _zooming =
        G_Scheduler->everyFrame([this, from = _node->zoom(), target, frame = 0.0F]() mutable {
          _node->setZoom(std::lerp(from, target, Ease::out()(++frame / ZOOM_FRAMES)));
          if (frame >= ZOOM_FRAMES) _zooming.cancel();
        });
  }

  Handle<Node> _node;
  Variants _variants;
  // Begins as the default state, the one whose conditions readStateLook() applied, so the first
  // show() has the right state to compare with.
  WidgetState _state;
  Subscription _watching;
  Subscription _zooming;
};

}  // namespace

void readStateLook(Node& node, Attributes& attributes) {
  auto variants = readVariants(node, attributes);
  // Only when asked for, since a plain colour takes the place of a label's gradient.
  if (attributes.get("color")) setColorOf(node, variants.color.normal);
  node.setOpacity(variants.opacity.normal);
  // Both must agree for the node to start visible: "visible" and the conditions, tested against
  // the default state.
  node.setVisible(attributes.get("visible", "true").flag() && variants.shows({}));
  if (!variants.vary()) return;

  node.onLifecycle(
      [follower = std::make_shared<StateFollower>(node, std::move(variants))](NodeEvent event) {
        if (event == NodeEvent::Enter) follower->attach();
        if (event == NodeEvent::Exit) follower->detach();
      });
}

}  // namespace vorla
