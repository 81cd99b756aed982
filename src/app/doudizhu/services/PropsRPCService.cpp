/*
 * Builds the one request of the items service, the grab for a gift, and lists its replies.
 */
#include "app/doudizhu/services/PropsRPCService.h"

#include "app/doudizhu/rpc/ReplyRoutes.h"

namespace vorla::ddz::PropsRPCService {
namespace {

using Type = Protocol::Request::Props;
namespace Code = Protocol::Response::Props;

constexpr auto SERVICE = Protocol::Command::Props;

}  // namespace

// The id goes back as JSON through WireId, so this code needs no view of its form.
DoudizhuRequest plunderGift(const WireId& id) {
  return {SERVICE, Type::PlunderGift, {{"id", id.ToJson()}}};
}

ReplyRoutes routes() {
  return {SERVICE,
          {
              Code::PlunderGiftResult,
              Code::GetPersonalItems,
              Code::GetPublicItems,
              Code::GetPropsGift,
          }};
}

}  // namespace vorla::ddz::PropsRPCService
