#pragma once

namespace vorla::ddz {
struct ReplyRoutes;
}

/// What the server tells everyone.
namespace vorla::ddz::BroadCastRPCService {

ReplyRoutes routes();

}  // namespace vorla::ddz::BroadCastRPCService
