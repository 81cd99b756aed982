#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/events/Subscription.h"

namespace vorla {

/// Calls its listeners in the order in which they connected. A listener may connect, disconnect,
/// emit again or destroy the signal.
template <class... Args>
class Signal {
public:
  using Listener = std::function<void(const Args&...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  ~Signal() {
    for (const auto& slot : _slots) {
      slot->active = false;
    }
  }

  [[nodiscard]] Subscription connect(Listener listener) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->active; });
    _slots.push_back(std::make_shared<Slot>(Slot{{}, std::move(listener)}));
    return Subscription(_slots.back());
  }

  void emit(const Args&... args) const {
    const auto snapshot = _slots;
    for (const auto& slot : snapshot) {
      if (slot->active) guarded([&] { slot->listener(args...); });
    }
  }

private:
  struct Slot : Link {
    Listener listener;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace vorla
