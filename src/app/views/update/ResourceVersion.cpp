#include "app/views/update/ResourceVersion.h"

#include <algorithm>

#include "app/lobby/common/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Storage.h"

namespace vorla {
namespace {

constexpr std::string_view VERSION_KEY = "vl_res_version_code";
constexpr std::size_t MOST_VERSION_LENGTH = 24;

}  // namespace

bool IsResourceVersion(std::string_view text) {
  if (text.empty() || text.size() > MOST_VERSION_LENGTH) return false;
  const auto isNumber = [](std::string_view part) {
    return !part.empty() &&
           std::ranges::all_of(part, [](char letter) { return letter >= '0' && letter <= '9'; });
  };
  return std::ranges::all_of(split(text, '.'), isNumber);
}

std::string InstalledResourceVersion() {
  const std::string stored = G_Storage->getString(VERSION_KEY, G_Settings->VORLA_VERSION);
  if (IsResourceVersion(stored)) return stored;
  logWarning("the stored resource version is no version ({} bytes); it is dropped", stored.size());
  G_Storage->remove(VERSION_KEY);
  G_Storage->flush();
  return G_Settings->VORLA_VERSION;
}

void StoreResourceVersion(const std::string& version) {
  if (!IsResourceVersion(version)) {
    logWarning("the update server's version is no version ({} bytes); it is not stored",
               version.size());
    return;
  }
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
