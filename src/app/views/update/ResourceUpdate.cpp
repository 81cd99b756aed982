#include "app/views/update/ResourceUpdate.h"

#include "app/lobby/common/ResourceFolders.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/network/VorlaHttpRequest.h"
#include "app/views/update/ResourceVersion.h"

namespace vorla {
namespace {

using Event = host::AssetsUpdateManager::Event;

constexpr Seconds CONNECTION_TIMEOUT = 10;

ResourceUpdate::Result ResultOf(const Event& last) {
  using enum ResourceUpdate::Result;
  if (last.isError()) return Failed;
  return last.kind == Event::Kind::Success ? Installed : NothingToFetch;
}

}  // namespace

ResourceUpdate::ResourceUpdate(const Source& source, Listener listener)
    : _gameName(source.gameName),
      _listener(std::move(listener)),
      _updater({.versionFileUrl = source.versionUrl,
                .syncListFileUrl = source.syncListUrl,
                .storagePath = UpdateStorePath(),
                .installedVersion = source.installedVersion,
                .coreVersion = G_Settings->CORE_VERSION,
                .connectionTimeout = CONNECTION_TIMEOUT}),
      _events(_updater.events.connect([this](const Event& event) { OnEvent(event); })) {
  _updater.update();
}

void ResourceUpdate::startDownload() {
  Report("begin");
  _updater.startDownload();
}

void ResourceUpdate::OnEvent(const Event& event) {
  if (event.kind == Event::Kind::Progress) return _listener.progressed(event.percent);
  Report(event.text());
  if (event.kind == Event::Kind::FoundNewVersion) return _listener.foundNewVersion();
  if (event.isFinal()) std::exchange(_listener.ended, {})(ResultOf(event));
}

void ResourceUpdate::Report(std::string_view state) const {
  const Settings& settings = *G_Settings;
  const std::string& server = settings.PUBLIC_NETWORK ? settings.updateUrl : settings.testReportUrl;
  Json report = InstallationParameters();
  report.set("c", "HotUpdateResult").set("a", "Notice");
  report.set("state", state).set("gameName", _gameName);
  G_VorlaHttpRequest->Report(server + "/HallServer/api.php", report);
}

}  // namespace vorla
