/*
 * Turns raw touches into presses, clicks and state changes. _held says that the touch still counts
 * as a press, while the pressed flag is only the look and can go off and on as the finger slides
 * out and back. Each touch step goes two ways: report tells the widget itself, and share tells it
 * and its ancestors, which lets a scroll view take over by calling cancelPress.
 */
#include "engine/widget/Widget.h"

#include <utility>

#include "engine/widget/WidgetEvents.h"

namespace vorla {
namespace {

/// A pressed widget shrinks a little, which must not take its edge from under the finger.
constexpr float RELEASE_SLACK = 24;

}  // namespace

Widget::Widget() {
  setAnchor(ANCHOR_CENTER);
  setCascades(true);
  onTouch({.began = [this](const Touch& touch) { return beginTouch(touch); },
           .moved = [this](const Touch& touch) { moveTouch(touch); },
           .ended = [this](const Touch& touch) { endTouch(touch); },
           .cancelled =
               [this](const Touch& touch) {
                 cancelPress();
                 share(TouchPhase::Cancelled, touch);
               }});
  onLifecycle([this](NodeEvent event) {
    if (event != NodeEvent::Exit) return;
    // Leaving the scene drops the press without reporting Cancelled.
    _held = false;
    setFlag(&WidgetState::pressed, false);
  });
}

void Widget::setHighlighted(bool highlighted) {
  setFlag(&WidgetState::focused, highlighted);
}

void Widget::setSelected(bool selected) {
  setFlag(&WidgetState::selected, selected);
}

void Widget::setEnabled(bool enabled) {
  setFlag(&WidgetState::disabled, !enabled);
  if (!enabled) cancelPress();
}

void Widget::setTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  if (!enabled) cancelPress();
}

void Widget::click() {
  if (!isEnabled()) return;
  onActivate();
  // A copy, since the handler may replace itself.
  if (const auto handler = _onClick) handler();
}

void Widget::cancelPress() {
  // _held is cleared before anything is told, so a nested call from a handler returns here.
  if (!std::exchange(_held, false)) return;
  setFlag(&WidgetState::pressed, false);
  report(TouchPhase::Cancelled);
}

Handle<Node> Widget::setContent(Owned<Node> layout) {
  expect(layout != nullptr, "setContent needs a node");
  setSize(layout->size());
  return addCentered(std::move(layout));
}

Subscription Widget::watchState(std::function<void(const WidgetState&)> watcher) {
  return _stateChanged.connect(std::move(watcher));
}

void Widget::setFlag(bool WidgetState::*flag, bool value) {
  // An unchanged value tells nobody. Otherwise the subclass hears of it before the watchers.
  if (std::exchange(_state.*flag, value) == value) return;
  onStateChange();
  _stateChanged.emit(_state);
}

bool Widget::takesTouches() const {
  return _touchEnabled && isEnabled() && isShowing();
}

bool Widget::covers(Vec2 world, float margin) const {
  // A size of 100 by 40 with a margin of 10 covers x from -10 to 110 and y from -10 to 50.
  const Rect area{{-margin, -margin}, {size().width + 2 * margin, size().height + 2 * margin}};
  if (area.empty() || !area.contains(toLocal(world))) return false;
  for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
    // A part that the nearest clipping ancestor cuts off takes no touch, even inside the widget's
    // own area.
    if (ancestor->clipsChildren()) return ancestor->hitTest(world);
  }
  return true;
}

bool Widget::isStillUnder(const Touch& touch) const {
  return takesTouches() && covers(touch.location, _touchMargin + RELEASE_SLACK);
}

bool Widget::beginTouch(const Touch& touch) {
  if (!takesTouches() || !covers(touch.location, _touchMargin)) return false;
  _touch = touch;
  _held = true;
  setFlag(&WidgetState::pressed, true);
  share(TouchPhase::Began, touch);
  // Sharing ran other code, which may have cancelled the press.
  if (_held) report(TouchPhase::Began);
  return true;
}

void Widget::moveTouch(const Touch& touch) {
  _touch = touch;
  share(TouchPhase::Moved, touch);
  // A scroll view that took the drag over during share has cleared _held. The moves are still
  // shared, so it can go on scrolling.
  if (!_held) return;
  setFlag(&WidgetState::pressed, keepsDrags() || isStillUnder(touch));
  report(TouchPhase::Moved);
}

void Widget::endTouch(const Touch& touch) {
  _touch = touch;
  if (!isStillUnder(touch)) cancelPress();
  // This is reached without a press after a release outside, or after an earlier cancel. The
  // ancestors then get Cancelled and no click follows.
  if (!std::exchange(_held, false)) {
    share(TouchPhase::Cancelled, touch);
    return;
  }
  setFlag(&WidgetState::pressed, false);
  report(TouchPhase::Ended);
  // The handler for Ended may have taken the widget out of the scene.
  if (isRunning()) click();
  if (_onClick) G_Events->dispatch(CONTROL_TAPPED_EVENT);
  share(TouchPhase::Ended, touch);
}

void Widget::report(TouchPhase phase) {
  onOwnTouch(phase, _touch);
  if (const auto handler = _onTouchPhase) handler(phase);
}

void Widget::share(TouchPhase phase, const Touch& touch) {
  if (keepsDrags()) return;
  // The walk starts at the widget itself and stops once a handler takes it out of the scene.
  for (Node* node = this; node && isRunning(); node = node->parent()) {
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->onTouchWithin(*this, phase, touch);
  }
}

}  // namespace vorla
