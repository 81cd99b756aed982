/*
 * Builds the event for a reply whose outcome is fixed or read from its data; code and data pass
 * through unchanged.
 */
#include "app/doudizhu/rpc/Reply.h"

namespace vorla::ddz {

ReplyEvent succeeds(const DoudizhuReply& reply) {
  return {true, reply.code, reply.data};
}

ReplyEvent fails(const DoudizhuReply& reply) {
  return {false, reply.code, reply.data};
}

ReplyEvent byErrno(const DoudizhuReply& reply) {
  return {reportsSuccess(reply.data), reply.code, reply.data};
}

}  // namespace vorla::ddz
