/*
 * Builds handlers that raise one event for a reply on the hub they are given. The three outcome
 * handlers share judgedBy and differ in the test that sets the event's success flag.
 */
#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz {
namespace {

ReplyHandler judgedBy(EventKey<ReplyEvent> event, bool (*isOk)(const Json&)) {
  return [=](EventBus& hub, const DoudizhuReply& reply) {
    hub.dispatch(event, {isOk(reply.data), reply.code, reply.data});
  };
}

}  // namespace

ReplyHandler raises(EventKey<> event) {
  return [=](EventBus& hub, const DoudizhuReply&) { hub.dispatch(event); };
}

// The handler keeps the bare pointer, so the field's name must outlive it, as a string literal
// does.
ReplyHandler raisesSeat(EventKey<SeatId> event, const char* field) {
  return [=](EventBus& hub, const DoudizhuReply& reply) {
    hub.dispatch(event, decodeSeat(reply.data[field]));
  };
}

ReplyHandler succeeds(EventKey<ReplyEvent> event) {
  return judgedBy(event, [](const Json&) { return true; });
}

ReplyHandler fails(EventKey<ReplyEvent> event) {
  return judgedBy(event, [](const Json&) { return false; });
}

ReplyHandler byErrno(EventKey<ReplyEvent> event) {
  return judgedBy(event, reportsSuccess);
}

}  // namespace vorla::ddz
