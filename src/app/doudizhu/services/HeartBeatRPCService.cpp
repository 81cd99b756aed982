/*
 * Builds the keep-alive request, which carries no fields, and lists the one code that answers it.
 * When and how often it is sent is up to the caller.
 */
#include "app/doudizhu/services/HeartBeatRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::HeartBeatRPCService {
namespace {

using Type = Protocol::Request::HeartBeat;
namespace Code = Protocol::Response::HeartBeat;

constexpr auto SERVICE = Protocol::Command::HeartBeat;

}  // namespace

DoudizhuRequest keepalive() {
  return {SERVICE, Type::Alive};
}

ReplyRoutes routes() {
  return {SERVICE,
          {
              Code::Alive,
          }};
}

}  // namespace vorla::ddz::HeartBeatRPCService
