#include "app/doudizhu/services/ConfigurationService.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "engine/net/Http.h"
#include "host/Device.h"
#include "host/Host.h"

namespace vorla::ddz {
namespace {

constexpr int HTTP_OK = 200;

constexpr int NOT_JSON = -1;
constexpr int NO_TRANSPORT_ERROR = 0;
constexpr int CONNECT_FAILED = 7;
constexpr int TIMED_OUT = 28;

void handleResponse(const HttpResponse& response,
                    const ConfigurationService::Callbacks& callbacks) {
  const auto fail = [&](int code, std::string_view reason) {
    if (callbacks.failure) callbacks.failure(code, reason);
  };
  if (response.error == HttpResponse::TIMED_OUT) return fail(TIMED_OUT, "request timedout");
  if (response.status == 0) return fail(CONNECT_FAILED, "connect failed");
  if (response.status != HTTP_OK) return fail(NO_TRANSPORT_ERROR, "httpcode not 200");

  const auto answer = Json::parse(response.body);
  if (!answer) return fail(NOT_JSON, "httpbody not json");
  if (callbacks.success) callbacks.success(*answer);
}

}  // namespace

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

  std::erase_if(_posts, [](const Subscription& earlier) { return !earlier.active(); });
  _posts.push_back(
      G_Http->post(url, form, [callbacks = std::move(callbacks)](const HttpResponse& response) {
        handleResponse(response, callbacks);
      }));
}

}  // namespace vorla::ddz
