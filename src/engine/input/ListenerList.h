#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/events/Subscription.h"
#include "engine/scene/Handle.h"

namespace vorla {

/// When a listener hears, and in which turn: negative priorities first, then listeners without a
/// priority from the topmost owner down, then the rest.
struct Binding {
  std::optional<Handle<Node>> owner;  ///< the listener is silent while this is off the scene
  std::optional<int> priority;

  bool hears() const;
  bool comesBefore(const Binding& other) const;
};

template <class Listener>
class ListenerList {
public:
  struct Entry : Link {
    Listener listener;
    Binding binding;

    bool hears() const { return active && binding.hears(); }
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  Subscription add(Listener listener, Binding binding) {
    std::erase_if(_entries, [](const auto& entry) { return !entry->active; });
    _entries.push_back(std::make_shared<Entry>(Entry{{}, std::move(listener), std::move(binding)}));
    return Subscription(_entries.back());
  }

  /// A snapshot of those that hear now. Ask `hears` again before each call.
  Entries inTurn() const {
    Entries hearing = _entries;
    std::erase_if(hearing, [](const auto& entry) { return !entry->hears(); });
    std::ranges::stable_sort(hearing, &Binding::comesBefore, &Entry::binding);
    return hearing;
  }

private:
  Entries _entries;
};

}  // namespace vorla
