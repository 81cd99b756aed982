#pragma once

#include <string>
#include <string_view>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// The `code` of an account result: the operation that answered.
enum class AccountLogin {
  AutoLoginByThird = 99872,
  AutoLogin = 99873,
  Regist = 99874,
  Regist_getVerCode = 99875,
  ModifyPsw = 99876,
  sendVerCode = 99877,
  Login = 99878,
  WXLogin = 99879,
  GuestLogin = 99880,
  WeichatBind = 99882,
  MobileBind = 99883,
};

/// The request code of a purchase result.
inline constexpr int BuyCallBack = 100099;

struct LoginManagerResult {
  int requestCode = 0;
  int resultCode = 0;

  /// Of an account result: `{"code": operation, "data": {"code": 0, "message": "", "data": {}}}`.
  std::string body;
};

/// The account and device services of iOS. An argument named `json` is an object of one member.
class LoginManager {
public:
  /// The boolean in the key-value storage in which `IsWIFIState` leaves its answer.
  static constexpr std::string_view WIFI_KEY = "ISWIFI";

  virtual ~LoginManager() = default;

  virtual void setSDKUrl(std::string_view url) = 0;
  virtual void initAccount() = 0;
  virtual void guestLogin() = 0;
  virtual void initMobileLayer(std::string_view json) = 0;
  virtual void regist(std::string_view json) = 0;
  virtual void login(std::string_view json) = 0;
  virtual void CopyOpenWeiChat(std::string_view json) = 0;
  virtual void IsWIFIState() = 0;

  Signal<LoginManagerResult> answered;
};

}  // namespace vorla::host
