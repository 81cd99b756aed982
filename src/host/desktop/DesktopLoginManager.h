/*
 * Adapts the login manager's interface to a desktop: setting the SDK address and initialising the
 * account do nothing, and the remaining calls share the replies and the device given at
 * construction.
 */
#pragma once

#include "engine/core/encoding/Json.h"
#include "host/Device.h"
#include "host/LoginManager.h"
#include "host/desktop/Replies.h"

namespace vorla::host {

/// The desktop's accounts and device services in the form that iOS has them.
class DesktopLoginManager : public LoginManager {
public:
  DesktopLoginManager(Replies& replies, Device& device) : _replies(replies), _device(device) {}

  void setSDKUrl(std::string_view /*url*/) override {}
  void initAccount() override {}
  void guestLogin() override;
  void initMobileLayer(std::string_view json) override;
  void regist(std::string_view json) override;
  void login(std::string_view json) override;
  void CopyOpenWeiChat(std::string_view json) override;
  void IsWIFIState() override;

private:
  void refuse(AccountLogin operation, const char* message);
  void answer(AccountLogin operation, const Json& data);

  // Neither is owned. Both objects must outlive this manager, since it keeps only references.
  Replies& _replies;
  Device& _device;
};

}  // namespace vorla::host
