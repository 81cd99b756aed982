/*
 * Builds the login and logout requests and handles a successful login. Guest and named logins
 * share deviceLogin(), and a success fills the global player model before the event goes out.
 */
#include "app/doudizhu/services/LoginRPCService.h"

#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/ReplyRoutes.h"
#include "host/Device.h"
#include "host/Host.h"

namespace vorla::ddz::LoginRPCService {
namespace {

using Type = Protocol::Request::Login;
namespace Code = Protocol::Response::Login;

constexpr auto SERVICE = Protocol::Command::Login;

// Both kinds of login use the type Guest; they differ only in the identity and the password, which
// is an empty Json for a guest.
DoudizhuRequest deviceLogin(std::string_view identity, const Json& password) {
  host::Device& device = G_Host->device();
  return {SERVICE,
          Type::Guest,
          {{"d", identity},
           {"p", password},
           {"c", device.getPlatformIdentifier()},
           {"v", device.getBinaryVersion()},
           {"tv", 1}}};
}

// Starts from a fresh model, so nothing of an earlier player remains. A missing nickname keeps the
// model's default, while missing numbers become 0.
PlayerDetailModel decodePlayer(const Json& data) {
  PlayerDetailModel player;
  player.uid = data["uid"].integerOr(0);
  player.nickname = data["nick"].textOr(player.nickname);
  player.gender = genderOf(data["sex"].integerOr(0));
  player.signature = data["word"].textOr();
  player.coin = data["coins"].integerOr(0);
  player.gold = data["gold"].integerOr(0);
  player.score = data["score"].integerOr(0);
  player.coolnum = data["cool_num"].textOr();
  player.mailUnread = data["mail_unread"].smallIntegerOr(0);
  player.propDress = data["propDress"];
  return player;
}

void onLoggedIn(EventBus& hub, const DoudizhuReply& reply) {
  *G_PlayerDetailModel = decodePlayer(reply.data);
  // Relayed only after the model is filled, so that listeners who read the global player find the
  // new one.
  relay(Code::OK)(hub, reply);
}

}  // namespace

DoudizhuRequest bindingFD(std::int64_t uid, std::string_view password) {
  return {SERVICE, Type::FD, {{"uid", uid}, {"password", password}}};
}

DoudizhuRequest guestlogin() {
  return deviceLogin(DeviceHelper::getEncryptedDeviceId(), {});
}

DoudizhuRequest pendraLogin(std::string_view username, std::string_view password) {
  return deviceLogin(username, password);
}

DoudizhuRequest Logout() {
  return {SERVICE, Type::Logout};
}

// LoginFailed is relayed by a member of its own, outside the list of codes.
ReplyRoutes routes() {
  return {SERVICE, {Code::FDResult, {Code::OK, onLoggedIn}}, relay(Code::LoginFailed)};
}

}  // namespace vorla::ddz::LoginRPCService
