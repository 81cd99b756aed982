#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/widget/WidgetState.h"

namespace vorla {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A rectangle that takes touches and the focus. It draws nothing: its layout follows its state.
///
/// A hidden or disabled widget lets touches through; one that is merely transparent does not.
class Widget : public Node {
public:
  Widget();

  /// The remote control's focus.
  virtual void setHighlighted(bool highlighted);
  virtual bool isHighlighted() const { return _state.focused; }

  /// The chosen tab, the ticked box.
  void setSelected(bool selected);
  bool isSelected() const { return _state.selected; }

  void setEnabled(bool enabled);
  bool isEnabled() const { return !_state.disabled; }

  /// Lets touches through without looking disabled.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return _touchEnabled; }

  /// Widens the touch area on every side.
  void setTouchMargin(float margin) { _touchMargin = margin; }
  float touchMargin() const { return _touchMargin; }

  /// Runs when a touch is released on the widget. It replaces the handler set before.
  void onClick(std::function<void()> handler) { _onClick = std::move(handler); }

  /// A release outside the widget, or a scroll that takes the touch over, is `Cancelled`.
  void onTouchPhase(std::function<void(TouchPhase)> handler) { _onTouchPhase = std::move(handler); }

  /// Does what a tap would, for the OK key; nothing while disabled.
  void click();

  /// Gives up the touch that is under way.
  void cancelPress();

  /// Adds a layout as this widget's whole face, and takes its size.
  Handle<Node> setContent(Owned<Node> layout);

  WidgetState state() const { return _state; }
  [[nodiscard]] Subscription watchState(std::function<void(const WidgetState&)> watcher);

protected:
  virtual void onStateChange() {}
  virtual void onActivate() {}
  virtual void onOwnTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}

  /// Every phase of a touch on this widget or one inside it, to its real end.
  virtual void onTouchWithin(Widget& /*touched*/, TouchPhase /*phase*/, const Touch& /*touch*/) {}

  /// Whether a drag that starts here is kept from the scroll views around.
  virtual bool keepsDrags() const { return false; }

private:
  void setFlag(bool WidgetState::*flag, bool value);
  bool takesTouches() const;
  bool covers(Vec2 world, float margin) const;
  bool isStillUnder(const Touch& touch) const;

  bool beginTouch(const Touch& touch);
  void moveTouch(const Touch& touch);
  void endTouch(const Touch& touch);
  void report(TouchPhase phase);
  void share(TouchPhase phase, const Touch& touch);

  WidgetState _state;
  Signal<WidgetState> _stateChanged;
  std::function<void()> _onClick;
  std::function<void(TouchPhase)> _onTouchPhase;
  Touch _touch;
  float _touchMargin = 0;
  bool _touchEnabled = true;
  bool _held = false;
};

}  // namespace vorla
