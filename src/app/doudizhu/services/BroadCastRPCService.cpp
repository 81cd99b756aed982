#include "app/doudizhu/services/BroadCastRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::BroadCastRPCService {
namespace {

namespace Event = Events::Network;
using Code = Protocol::Response::Broadcast;

constexpr auto SERVICE = Protocol::Command::Broadcast;

}  // namespace

ReplyRoutes routes() {
  std::vector<ReplyRoute> rows{
      {Code::Notice, raises(Event::Notice)},
      {Code::ShowActivity, succeeds(Event::ShowActivity)},
  };
  return {SERVICE, std::move(rows)};
}

}  // namespace vorla::ddz::BroadCastRPCService
