/*
 * Names the two broadcast codes that the client takes from the server; there is no request here,
 * since the service only speaks.
 */
#include "app/doudizhu/services/BroadCastRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::BroadCastRPCService {
namespace {

namespace Code = Protocol::Response::Broadcast;

constexpr auto SERVICE = Protocol::Command::Broadcast;

}  // namespace

ReplyRoutes routes() {
  return {SERVICE,
          {
              Code::Notice,
              Code::ShowActivity,
          }};
}

}  // namespace vorla::ddz::BroadCastRPCService
