#include "app/views/update/ResourceVersion.h"

#include "app/lobby/common/Settings.h"
#include "engine/storage/Storage.h"

namespace vorla {
namespace {

constexpr std::string_view VERSION_KEY = "vl_res_version_code";

}  // namespace

std::string InstalledResourceVersion() {
  return G_Storage->getString(VERSION_KEY, G_Settings->VORLA_VERSION);
}

void StoreResourceVersion(const std::string& version) {
  G_Storage->setString(VERSION_KEY, version);
  G_Storage->flush();
}

Json InstallationParameters() {
  return Json::object({{"res_version", InstalledResourceVersion()},
                       {"channel_id", G_Settings->VORLA_CHANNEL_ID},
                       {"core_version", G_Settings->CORE_VERSION},
                       {"device", G_Settings->DeviceName()}});
}

}  // namespace vorla
