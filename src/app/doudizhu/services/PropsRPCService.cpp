#include "app/doudizhu/services/PropsRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::PropsRPCService {
namespace {

namespace Event = Events::Network;
using Type = Protocol::Request::Props;
using Code = Protocol::Response::Props;

constexpr auto SERVICE = Protocol::Command::Props;

}  // namespace

DoudizhuRequest plunderGift(const WireId& id) {
  return {SERVICE, Type::PlunderGift, {{"id", id.ToJson()}}};
}

ReplyRoutes routes() {
  std::vector<ReplyRoute> rows{
      {Code::PlunderGiftResult, raises(Event::PlunderGiftResult)},
      {Code::GetPersonalItems, raises(Event::GetPersonalItems)},
      {Code::GetPublicItems, raises(Event::GetPublicItems)},
      {Code::GetPropsGift, raises(Event::GetPropsGift)},
  };
  return {SERVICE, std::move(rows)};
}

}  // namespace vorla::ddz::PropsRPCService
