#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Every listener has run when this returns.
template <class Payload>
void DispatchCustomEvent(EventKey<Payload> key, const std::type_identity_t<Payload>& payload) {
  G_Events->dispatch(key, payload);
}

inline void DispatchCustomEvent(EventKey<> key) {
  G_Events->dispatch(key);
}

/// The handler, which takes the payload or nothing, hears while the node is on the scene.
template <class Payload, class Handler>
Ticket AddCustomEvent(Node& node, EventKey<Payload> key, Handler handler) {
  return node.on(key, std::move(handler));
}

inline std::vector<std::string> AnalyzeString(std::string_view text, char separator = ',') {
  return split(text, separator);
}

}  // namespace vorla
