#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/events/Signal.h"

namespace vorla::ddz {

/// One way into a state. Its name is for the log.
template <class State>
struct Transition {
  std::string_view name;
  std::initializer_list<State> from;
  State to;
};

/// The phase of a model. A transition that the present state does not allow changes nothing.
template <class State>
class StateMachine {
public:
  explicit StateMachine(State initial) : _state(initial) {}

  State getState() const { return _state; }

  /// Tells nobody.
  void forceState(State state) { _state = state; }

  /// The listener runs whenever a transition enters the state, and may make a further one.
  [[nodiscard]] Subscription addEventListener(State state, std::function<void()> listener) {
    return _entered.connect([state, listener = std::move(listener)](State entered) {
      if (entered == state) listener();
    });
  }

protected:
  bool canDoEvent(const Transition<State>& transition) const {
    return std::ranges::find(transition.from, _state) != transition.from.end();
  }

  bool doEvent(const Transition<State>& transition) {
    if (!canDoEvent(transition)) {
      logDebug("\"{}\" is refused in state {}", transition.name, static_cast<int>(_state));
      return false;
    }
    _state = transition.to;
    _entered.emit(transition.to);
    return true;
  }

private:
  State _state;
  Signal<State> _entered;
};

}  // namespace vorla::ddz
