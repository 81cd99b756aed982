/*
 * Keeps one listener list per event name, created on first use by either subscribing or
 * delivering. Both go through the same lookup, which ties a name to the key type that came first
 * and throws on another.
 */
#include "engine/input/EventBus.h"

#include <map>
#include <string>

#include <fmt/core.h>

namespace vorla {

struct EventBus::Channels {
  struct Channel {
    const std::type_info* type;
    ListenerList<Listener> listeners;
  };

  ListenerList<Listener>& of(std::string_view name, const std::type_info& type) {
    Channel& channel = byName.try_emplace(std::string(name), Channel{&type}).first->second;
    if (*channel.type != type) {
      throw Fault(fmt::format(R"(two keys named "{}" carry different types)", name));
    }
    return channel.listeners;
  }

  std::map<std::string, Channel> byName;
};

EventBus::EventBus() : _channels(std::make_unique<Channels>()) {}

EventBus::~EventBus() = default;

Subscription EventBus::add(std::string_view name, const std::type_info& type, Listener listener,
                           Binding binding) {
  return _channels->of(name, type).add(std::move(listener), std::move(binding));
}

void EventBus::deliver(std::string_view name, const std::type_info& type, const void* payload) {
  // The loop runs over a snapshot, so a handler may subscribe or dispatch in turn. An earlier
  // handler may have silenced a later one, hence the second check.
  for (const auto& entry : _channels->of(name, type).inTurn()) {
    if (entry->hears()) guarded([&] { entry->listener(payload); });
  }
}

}  // namespace vorla
