/*
 * Wraps handlers of differing payload types in one signature that takes an untyped pointer, so
 * that one list can hold them. Subscribing and dispatching both pass the typeid of the key along,
 * and the cast back to the payload relies on the two having matched.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Global.h"
#include "engine/core/events/EventKey.h"
#include "engine/input/ListenerList.h"

namespace vorla {

/// Named events. Dispatch is synchronous and may nest.
class EventBus {
public:
  EventBus();
  // Defined in the source file, because the unique_ptr can delete Channels only where that type is
  // complete.
  ~EventBus();

  /// The handler takes the payload, or nothing.
  template <class Payload, class Handler>
  [[nodiscard]] Subscription subscribe(EventKey<Payload> key, Handler handler,
                                       Binding binding = {}) {
    auto listener = [handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
      if constexpr (std::is_invocable_v<Handler&>) {
        handler();
      } else {
        handler(*static_cast<const Payload*>(payload));
      }
    };
    return add(key.name, typeid(key), std::move(listener), std::move(binding));
  }

  // The payload type is deduced from the key alone, so an argument of another type is converted to
  // it first.
  template <class Payload>
  void dispatch(EventKey<Payload> key, const std::type_identity_t<Payload>& payload) {
    deliver(key.name, typeid(key), &payload);
  }

  void dispatch(EventKey<> key) { deliver(key.name, typeid(key), nullptr); }

private:
  using Listener = std::function<void(const void*)>;
  struct Channels;

  Subscription add(std::string_view name, const std::type_info& type, Listener listener,
                   Binding binding);
  void deliver(std::string_view name, const std::type_info& type, const void* payload);

  std::unique_ptr<Channels> _channels;
};

inline Global<EventBus> G_Events{"G_Events"};

}  // namespace vorla
