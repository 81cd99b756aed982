/*
 * Answers the iOS account calls in the JSON form that their callers parse. Each result passes
 * through `answer`, which wraps it with the operation's number and posts it, so it arrives after
 * the call has returned.
 */
#include "host/desktop/DesktopLoginManager.h"

#include "engine/storage/Storage.h"
#include "host/desktop/Identity.h"
#include "host/desktop/Refusals.h"

namespace vorla::host {
namespace {

constexpr int SUCCEEDED = 0;
constexpr int REFUSED = -1;

// Text that does not parse is treated as an empty value, so a malformed argument is handled like
// one without the member.
Json memberOf(std::string_view json, std::string_view key) {
  return Json::parse(json).value_or(Json())[key];
}

}  // namespace

void DesktopLoginManager::guestLogin() {
  const Json account = Json::object({{"user_id", Json(guestId()).integer()}});
  answer(AccountLogin::GuestLogin, Json::object({{"code", SUCCEEDED}, {"data", account}}));
}

void DesktopLoginManager::initMobileLayer(std::string_view /*json*/) {
  refuse(AccountLogin::Login, refusal::PHONE_ACCOUNT);
}

void DesktopLoginManager::regist(std::string_view /*json*/) {
  // The refusal answers as `MobileBind`, not as `Regist`.
  refuse(AccountLogin::MobileBind, refusal::PHONE_ACCOUNT);
}

void DesktopLoginManager::login(std::string_view json) {
  if (memberOf(json, "AuToMobile").flag()) {
    refuse(AccountLogin::Login, refusal::PHONE_ACCOUNT);
  } else {
    refuse(AccountLogin::WXLogin, refusal::WECHAT);
  }
}

void DesktopLoginManager::CopyOpenWeiChat(std::string_view json) {
  _device.copyToClipboard(memberOf(json, "string").textOr());
}

void DesktopLoginManager::IsWIFIState() {
  // The answer is in the storage when the call returns; no signal follows.
  G_Storage->setBool(WIFI_KEY, _device.isWifi());
}

void DesktopLoginManager::refuse(AccountLogin operation, const char* message) {
  answer(operation, Json::object({{"code", REFUSED}, {"message", message}}));
}

void DesktopLoginManager::answer(AccountLogin operation, const Json& data) {
  // A guest login gives {"code": 99880, "data": {"code": 0, "data": {"user_id": id}}}: the outer
  // code names the operation, the inner one its outcome.
  const Json body = Json::object({{"code", static_cast<int>(operation)}, {"data", data}});
  _replies.post([this, body] { answered.emit({.body = body.dump()}); });
}

}  // namespace vorla::host
