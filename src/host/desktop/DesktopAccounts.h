/*
 * Implements the account service for a desktop from a guest identity and a shared reply queue.
 * Requests that cannot be met still end in a failure or exit signal, except `changeAccount`, which
 * does nothing.
 */
#pragma once

#include "host/Accounts.h"
#include "host/desktop/Replies.h"

namespace vorla::host {

/// Logs guests in, and refuses every other kind of account.
class DesktopAccounts : public Accounts {
public:
  DesktopAccounts(Replies& replies, std::string version)
      : _replies(replies), _version(std::move(version)) {}

  void initSdk(std::string_view channelId) override;
  void setUrl(std::string_view /*url*/) override {}

  void guestLogin() override;
  void accountLogin() override;
  void bindAccount() override;
  void changeAccount() override {}
  void changePassword() override;
  void bindWeChat(std::optional<std::string_view> mode) override;

private:
  void refuse(const char* notice, Signal<>& failure);

  // Not owned; it must outlive this object.
  Replies& _replies;
  std::string _version;
  std::string _channelId;
};

}  // namespace vorla::host
