/*
 * Answers account requests through the reply queue, so that no signal is emitted inside the call
 * that caused it. `initSdk` has to come before `guestLogin`, which puts the stored channel into
 * its answer.
 */
#include "host/desktop/DesktopAccounts.h"

#include <fmt/core.h>

#include "host/desktop/Identity.h"
#include "host/desktop/Refusals.h"

namespace vorla::host {

void DesktopAccounts::initSdk(std::string_view channelId) {
  _channelId = channelId;
  _replies.post([this] { initialised.emit(); });
}

void DesktopAccounts::guestLogin() {
  // With version 1.2.3 and channel 7 this gives "id|1.2.3|7||0|0": the phone number is empty,
  // state and permission are 0.
  _replies.post(
      [this] { loggedIn.emit(fmt::format("{}|{}|{}||0|0", guestId(), _version, _channelId)); });
}

void DesktopAccounts::accountLogin() {
  refuse(refusal::PHONE_ACCOUNT, loginFailed);
}

void DesktopAccounts::bindAccount() {
  refuse(refusal::PHONE_ACCOUNT, exited);
}

void DesktopAccounts::changePassword() {
  refuse(refusal::PHONE_ACCOUNT, exited);
}

void DesktopAccounts::bindWeChat(std::optional<std::string_view> /*mode*/) {
  refuse(refusal::WECHAT, loginFailed);
}

void DesktopAccounts::refuse(const char* notice, Signal<>& failure) {
  _replies.post([&failure] { failure.emit(); });
  _replies.notify(notice);
}

}  // namespace vorla::host
