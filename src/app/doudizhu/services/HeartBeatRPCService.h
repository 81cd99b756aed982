/*
 * Declares the keep-alive request and the route for its answer.
 */
#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"

namespace vorla::ddz {
struct ReplyRoutes;
}

/// The keep-alive.
namespace vorla::ddz::HeartBeatRPCService {

DoudizhuRequest keepalive();

ReplyRoutes routes();

}  // namespace vorla::ddz::HeartBeatRPCService
