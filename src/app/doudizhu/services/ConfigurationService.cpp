/*
 * Sends the statistics and configuration posts through one private method, which adds the same
 * four device fields to each form. The global service keeps the subscriptions itself, so a post
 * does not depend on the screen that asked for it.
 */
#include "app/doudizhu/services/ConfigurationService.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "host/Device.h"
#include "host/Host.h"

namespace vorla::ddz {

void ConfigurationService::getStatisticsPost(const std::string& type, const std::string& errorCode,
                                             const std::string& errorMsg, Callbacks callbacks) {
  post(DdzSettings().statisticsUrl + "/index.php",
       {{"type", type}, {"errorCode", errorCode}, {"errorMsg", errorMsg}}, std::move(callbacks));
}

void ConfigurationService::getGlobalConfig(Callbacks callbacks) {
  post(DdzSettings().directorUrl + "/clientConfig/host.php", {}, std::move(callbacks));
}

void ConfigurationService::post(const std::string& url, UrlParameters form, Callbacks callbacks) {
  host::Device& device = G_Host->device();
  form.emplace_back("env", device.getAppEnv());
  form.emplace_back("ver", device.getBinaryVersion());
  form.emplace_back("channel", device.getPlatformIdentifier());
  form.emplace_back("udid", DeviceHelper::getDeviceId());

  // Ended posts are cleared out only here, when the next one is sent, so the list cannot grow with
  // each call.
  std::erase_if(_posts, [](const Subscription& earlier) { return !earlier.active(); });
  _posts.push_back(postForm(url, form, std::move(callbacks)));
}

}  // namespace vorla::ddz
