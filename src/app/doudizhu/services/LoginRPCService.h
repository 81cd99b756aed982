/*
 * Declares three ways of logging in, by uid, as a guest or by name, along with the logout and the
 * reply routes.
 */
#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"

namespace vorla::ddz {
struct ReplyRoutes;
}

/// Ties the connection to a player.
namespace vorla::ddz::LoginRPCService {

DoudizhuRequest bindingFD(std::int64_t uid, std::string_view password);
DoudizhuRequest guestlogin();
DoudizhuRequest pendraLogin(std::string_view username, std::string_view password);
DoudizhuRequest Logout();

ReplyRoutes routes();

}  // namespace vorla::ddz::LoginRPCService
