#include "app/doudizhu/standalone/net/AccountService.h"

#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "engine/core/Scheduler.h"
#include "engine/core/encoding/Digest.h"

namespace vorla::ddz {
namespace {

constexpr int NO_ADDRESS = -1;

bool isWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

const std::string& accountAddress() {
  const GlobalRouter& router = *G_GlobalRouter;
  return router.pendrareg.empty() ? router.reg : router.pendrareg;
}

}  // namespace

Subscription AccountService::registerDevice(const std::string& d, const std::string& u,
                                            const std::string& v, const std::string& c,
                                            const std::string& e, HttpCallbacks callbacks) {
  return post(G_GlobalRouter->reg, {{"d", d}, {"u", u}, {"v", v}, {"c", c}, {"e", e}},
              std::move(callbacks));
}

Subscription AccountService::register3rdAcct(const std::string& d, const std::string& a,
                                             const std::string& p, const std::string& v,
                                             const std::string& c, HttpCallbacks callbacks) {
  return post(accountAddress(), {{"d", d}, {"a", a}, {"p", p}, {"v", v}, {"c", c}, {"t", "name"}},
              std::move(callbacks));
}

Subscription AccountService::registerPendra(const std::string& d, const std::string& a,
                                            const std::string& p, const std::string& v,
                                            const std::string& c, HttpCallbacks callbacks) {
  return register3rdAcct(d, a, p, v, c, std::move(callbacks));
}

Subscription AccountService::createOrder(const std::string& channel, const std::string& uid,
                                         const std::string& ptype, HttpCallbacks callbacks) {
  return post(G_GlobalRouter->createorder,
              {{"uid", uid},
               {"channel", channel},
               {"ptype", ptype},
               {"signature", signature(uid, channel, ptype)}},
              std::move(callbacks));
}

Subscription AccountService::checkApkUp(const std::string& ver, const std::string& name,
                                        const std::string& channel, const std::string& env,
                                        const std::string& udid, HttpCallbacks callbacks) {
  const std::string& host = G_ShellSettings->updateHost;
  return post(host.empty() ? host : host + "/index.php",
              {{"ver", ver}, {"name", name}, {"channel", channel}, {"env", env}, {"udid", udid}},
              std::move(callbacks));
}

Subscription AccountService::createOrderBySDK(const std::string& payload,
                                              const std::string& channel,
                                              const std::string& total_fee, const std::string& uid,
                                              HttpCallbacks callbacks) {
  return post(G_GlobalRouter->tksdkpay,
              {{"appid", std::to_string(G_ShellSettings->appid)},
               {"payload", payload},
               {"channel", channel},
               {"total_fee", total_fee},
               {"uid", uid}},
              std::move(callbacks));
}

std::string AccountService::signature(const std::string& uid, const std::string& channel,
                                      const std::string& ptype) {
  return md5(uid + "|" + channel + "|" + ptype + "|" + G_ShellSettings->CreateOrderToken);
}

Subscription AccountService::post(const std::string& url, const UrlParameters& form,
                                  HttpCallbacks callbacks) {
  if (isWebAddress(url)) return postForm(url, form, std::move(callbacks));
  // Answered in a later frame, as a request would be.
  return G_Scheduler->after(0, [callbacks = std::move(callbacks)] {
    if (callbacks.failure) callbacks.failure(NO_ADDRESS, "no address to send to");
  });
}

}  // namespace vorla::ddz
