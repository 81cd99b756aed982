#pragma once

#include <string>
#include <vector>

#include "app/doudizhu/services/HttpRequestBase.h"
#include "engine/core/Global.h"

namespace vorla::ddz {

/// Registers devices and accounts with the account back end, and makes payment orders. Each
/// request goes only to an http or https address; without one, it fails at once.
class AccountService {
public:
  Subscription registerDevice(const std::string& d, const std::string& u, const std::string& v,
                              const std::string& c, const std::string& e, HttpCallbacks callbacks);
  Subscription register3rdAcct(const std::string& d, const std::string& a, const std::string& p,
                               const std::string& v, const std::string& c, HttpCallbacks callbacks);
  Subscription registerPendra(const std::string& d, const std::string& a, const std::string& p,
                              const std::string& v, const std::string& c, HttpCallbacks callbacks);

  /// Signed with the user id first, though the channel comes first here.
  Subscription createOrder(const std::string& channel, const std::string& uid,
                           const std::string& ptype, HttpCallbacks callbacks);
  Subscription checkApkUp(const std::string& ver, const std::string& name,
                          const std::string& channel, const std::string& env,
                          const std::string& udid, HttpCallbacks callbacks);
  Subscription createOrderBySDK(const std::string& payload, const std::string& channel,
                                const std::string& total_fee, const std::string& uid,
                                HttpCallbacks callbacks);

  /// The order's signature.
  static std::string signature(const std::string& uid, const std::string& channel,
                               const std::string& ptype);

private:
  Subscription post(const std::string& url, const UrlParameters& form, HttpCallbacks callbacks);
};

inline Global<AccountService> G_AccountService{"G_AccountService"};

}  // namespace vorla::ddz
