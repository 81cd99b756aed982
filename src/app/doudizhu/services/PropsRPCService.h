/*
 * Declares the request to grab a gift and the routes for item replies.
 */
#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"
#include "app/lobby/common/WireId.h"

namespace vorla::ddz {
struct ReplyRoutes;
}

/// Items and gifts.
namespace vorla::ddz::PropsRPCService {

DoudizhuRequest plunderGift(const WireId& id);

ReplyRoutes routes();

}  // namespace vorla::ddz::PropsRPCService
