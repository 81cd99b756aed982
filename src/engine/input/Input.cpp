/*
 * Passes keys, touches and text to their listeners by turn, with the callbacks run inside guarded.
 * A touch is offered once, when it begins; the listeners that claim it are kept in _gesture and
 * hear its moves and its end or cancellation. A tap uses the same offer but leaves _gesture alone,
 * so it can fall in the middle of a touch.
 */
#include "engine/input/Input.h"

#include "engine/core/Scheduler.h"

namespace vorla {
namespace {

template <class Callback, class... Args>
void callIfSet(const Callback& callback, const Args&... args) {
  if (callback) guarded([&] { callback(args...); });
}

}  // namespace

Subscription Input::listen(KeyListener listener, Binding binding) {
  return _keyListeners.add(std::move(listener), std::move(binding));
}

Subscription Input::listen(TouchListener listener, Binding binding) {
  return _touchListeners.add(std::move(listener), std::move(binding));
}

Subscription Input::captureText(TextListener listener) {
  return _textListeners.add(std::move(listener), {});
}

void Input::pressKey(KeyCode code) {
  for (const auto& entry : _keyListeners.inTurn()) {
    if (!entry->hears() || !entry->listener.pressed) continue;
    // A handler that ends in a fault did take the key.
    bool handled = true;
    guarded([&] { handled = entry->listener.pressed(code); });
    if (handled) return;
  }
}

// Goes to each listener that hears, including one whose turn never came for the press because an
// earlier listener took it.
void Input::releaseKey(KeyCode code) {
  for (const auto& entry : _keyListeners.inTurn()) {
    if (entry->hears()) callIfSet(entry->listener.released, code);
  }
}

Input::Gesture Input::offer(Vec2 world) const {
  Gesture gesture{.touch = {world, world, world}};
  for (const auto& entry : _touchListeners.inTurn()) {
    if (!entry->hears() || !entry->listener.began) continue;
    // Stays true if began ends in a fault, so that listener counts as a claimant.
    bool claimed = true;
    guarded([&] { claimed = entry->listener.began(gesture.touch); });
    if (!claimed) continue;
    gesture.claimants.push_back(entry);
    if (entry->listener.swallows) break;
  }
  return gesture;
}

void Input::Gesture::report(Phase phase) const {
  // The claimants were fixed at the start, so one that has since been cancelled or left the scene
  // is skipped here.
  for (const auto& entry : claimants) {
    if (entry->hears()) callIfSet(entry->listener.*phase, touch);
  }
}

void Input::beginTouch(Vec2 world) {
  cancelTouch();
  _gesture = offer(world);
}

void Input::moveTouch(Vec2 world) {
  if (!_gesture) return;
  // After a start at x 0 and a move to 5, a move to 9 reports previous 5, location 9 and start 0.
  _gesture->touch.previous = std::exchange(_gesture->touch.location, world);
  // A copy, since a listener may cancel the touch.
  Gesture(*_gesture).report(&TouchListener::moved);
}

void Input::endTouch(Vec2 world) {
  // Emptied before the report, so a listener that cancels or begins a touch from its callback does
  // not set off a second ending for this one.
  auto gesture = std::exchange(_gesture, std::nullopt);
  if (!gesture) return;
  gesture->touch.previous = std::exchange(gesture->touch.location, world);
  gesture->report(&TouchListener::ended);
}

void Input::cancelTouch() {
  if (const auto gesture = std::exchange(_gesture, std::nullopt)) {
    gesture->report(&TouchListener::cancelled);
  }
}

void Input::tap(Vec2 world) {
  offer(world).report(&TouchListener::ended);
}

void Input::tapAfter(Seconds delay, Vec2 world) {
  // Taps no longer active are dropped here, which keeps the vector from growing with each call.
  std::erase_if(_delayedTaps, [](const Subscription& tap) { return !tap.active(); });
  _delayedTaps.push_back(G_Scheduler->after(delay, [this, world] { tap(world); }));
}

std::shared_ptr<ListenerList<TextListener>::Entry> Input::textListener() const {
  // Text listeners have neither owner nor priority, so they tie in the stable sort and keep the
  // order in which they were added. The last is therefore the latest.
  const auto listeners = _textListeners.inTurn();
  return listeners.empty() ? nullptr : listeners.back();
}

void Input::typeText(std::string_view text) {
  if (const auto entry = textListener()) callIfSet(entry->listener.typed, text);
}

void Input::composeText(std::string_view text) {
  if (const auto entry = textListener()) callIfSet(entry->listener.composing, text);
}

void Input::eraseCharacter() {
  if (const auto entry = textListener()) callIfSet(entry->listener.erased);
}

}  // namespace vorla
