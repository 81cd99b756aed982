#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/input/ListenerList.h"
#include "engine/input/Listeners.h"

namespace vorla {

/// Hands keys, one touch at a time, and typed text to their listeners. The window and the tests
/// feed it through the same calls.
class Input {
public:
  [[nodiscard]] Subscription listen(KeyListener listener, Binding binding = {});
  [[nodiscard]] Subscription listen(TouchListener listener, Binding binding = {});

  /// The latest of these listeners gets the text. While there is one, the window offers the
  /// input method.
  [[nodiscard]] Subscription captureText(TextListener listener);
  bool isCapturingText() const { return textListener() != nullptr; }

  void pressKey(KeyCode code);
  void releaseKey(KeyCode code);

  void beginTouch(Vec2 world);
  void moveTouch(Vec2 world);
  void endTouch(Vec2 world);
  void cancelTouch();

  /// A whole tap, beside any touch that is under way. It hits what is there on delivery.
  void tap(Vec2 world);
  void tapAfter(Seconds delay, Vec2 world);

  void typeText(std::string_view text);
  void composeText(std::string_view text);
  void eraseCharacter();

private:
  using Phase = std::function<void(const Touch&)> TouchListener::*;

  struct Gesture {
    Touch touch;
    ListenerList<TouchListener>::Entries claimants;

    void report(Phase phase) const;
  };

  Gesture offer(Vec2 world) const;
  std::shared_ptr<ListenerList<TextListener>::Entry> textListener() const;

  ListenerList<KeyListener> _keyListeners;
  ListenerList<TouchListener> _touchListeners;
  ListenerList<TextListener> _textListeners;
  std::optional<Gesture> _gesture;
  std::vector<Subscription> _delayedTaps;
};

inline Global<Input> G_Input{"G_Input"};

}  // namespace vorla
