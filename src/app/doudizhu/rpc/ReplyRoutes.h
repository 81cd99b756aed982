#pragma once

#include <functional>
#include <vector>

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/configs/Protocol.h"
#include "app/doudizhu/rpc/DoudizhuReply.h"
#include "engine/input/EventBus.h"

namespace vorla::ddz {

/// Turns one reply into at most one event.
using ReplyHandler = std::function<void(EventBus& hub, const DoudizhuReply& reply)>;

/// A row of a service's table.
struct ReplyRoute {
  template <class Code>
  ReplyRoute(Code replyCode, ReplyHandler replyHandler)
      : code(static_cast<int>(replyCode)), handler(std::move(replyHandler)) {}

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

// The handlers that rows are made of

ReplyHandler raises(EventKey<> event);

template <class Record>
ReplyHandler raises(EventKey<Record> event, Record (*decode)(const Json&) = Record::decode) {
  return
      [=](EventBus& hub, const DoudizhuReply& reply) { hub.dispatch(event, decode(reply.data)); };
}

/// The event carries the seat that the field names.
ReplyHandler raisesSeat(EventKey<SeatId> event, const char* field);

ReplyHandler succeeds(EventKey<ReplyEvent> event);
ReplyHandler fails(EventKey<ReplyEvent> event);
ReplyHandler byErrno(EventKey<ReplyEvent> event);

}  // namespace vorla::ddz
