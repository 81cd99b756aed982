#pragma once

#include <functional>
#include <vector>

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/rpc/DoudizhuReply.h"
#include "engine/input/EventBus.h"

namespace vorla::ddz {

/// Turns one reply into at most one event.
using ReplyHandler = std::function<void(EventBus& hub, const DoudizhuReply& reply)>;

/// Raises the reply's event with what it reads from the reply.
template <Protocol::Command Service, class Payload, ReplyDecoder<Payload> Decode>
ReplyHandler relay(const ServiceReply<Service, Payload, Decode>& message) {
  return [message](EventBus& hub, const DoudizhuReply& reply) {
    if constexpr (std::is_void_v<Payload>) {
      hub.dispatch(message);
    } else {
      hub.dispatch(message, message.decode(reply));
    }
  };
}

/// A row of a service's table: a reply, which its event announces unless a handler of its own is
/// given. A table is a list of replies, so a reply is a row by itself.
struct ReplyRoute {
  template <Protocol::Command Service, class Payload, ReplyDecoder<Payload> Decode>
  ReplyRoute(const ServiceReply<Service, Payload, Decode>& reply)
      : ReplyRoute(reply, relay(reply)) {}

  template <Protocol::Command Service, class Payload, ReplyDecoder<Payload> Decode>
  ReplyRoute(const ServiceReply<Service, Payload, Decode>& reply, ReplyHandler replyHandler)
      : service(Service), code(static_cast<int>(reply.code)), handler(std::move(replyHandler)) {}

  Protocol::Command service;
  int code;
  ReplyHandler handler;
};

/// The replies that one service knows.
struct ReplyRoutes {
  Protocol::Command service;
  std::vector<ReplyRoute> rows;

  /// For every other code. Without it, those are dropped.
  ReplyHandler otherwise;
};

}  // namespace vorla::ddz
