#include "app/doudizhu/services/HeartBeatRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::HeartBeatRPCService {
namespace {

namespace Event = Events::Network;
using Type = Protocol::Request::HeartBeat;
using Code = Protocol::Response::HeartBeat;

constexpr auto SERVICE = Protocol::Command::HeartBeat;

}  // namespace

DoudizhuRequest keepalive() {
  return {SERVICE, Type::Alive};
}

ReplyRoutes routes() {
  std::vector<ReplyRoute> rows{
      {Code::Alive, raises(Event::HeartBeatResult)},
  };
  return {SERVICE, std::move(rows)};
}

}  // namespace vorla::ddz::HeartBeatRPCService
