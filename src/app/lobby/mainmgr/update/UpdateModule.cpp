/*
 * Drives one manifest update for a node's stay on the scene and reduces the updater's events to
 * progress, success or error. Entering checks offline mode first, then the local manifest, and
 * only after both does it subscribe and start. OnUpdateEvent passes the outcome to the delegate
 * that the owner supplied.
 */
#include "app/lobby/mainmgr/update/UpdateModule.h"

#include "app/lobby/common/Settings.h"
#include "engine/core/Log.h"

namespace vorla {
namespace {

using host::ManifestUpdater;

// At 40 percent the manifest gives "正在检查更新:40%", the version file "读取配置文件 40%" and an ordinary
// asset just "40%".
std::string ProgressText(const ManifestUpdater::Event& event) {
  if (event.assetId == ManifestUpdater::MANIFEST_ID)
    return UpdateText::Checking(event.percentByFile);
  const bool isVersionFile = event.assetId == ManifestUpdater::VERSION_ID;
  return fmt::format("{}{}%", isVersionFile ? "读取配置文件 " : "", event.percentByFile);
}

}  // namespace

UpdateModule::UpdateModule(std::string localManifestPath, std::string storePath,
                           UpdateDelegate delegate)
    : _localManifestPath(std::move(localManifestPath)),
      _storePath(std::move(storePath)),
      _delegate(std::move(delegate)) {}

void UpdateModule::onEnter() {
  if (G_Settings->GLOBAL_ISDANJI) return;
  _updater.emplace(_localManifestPath, _storePath, G_Settings->updateUrl);
  if (!_updater->localVersion()) {
    logWarning("读取本地配置文件失败，跳过更新，开始游戏.");
    // An unreadable local manifest counts as success, so the app goes on with the files it has.
    return _delegate.OnSuccess();
  }
  // Subscribing precedes update(), so events raised while it starts are heard too.
  keep(_updater->events.connect([this](const auto& event) { OnUpdateEvent(event); }));
  _updater->update();
}

void UpdateModule::OnUpdateEvent(const ManifestUpdater::Event& event) const {
  using enum ManifestUpdater::Event::Kind;
  switch (event.kind) {
    case NoLocalManifest: return _delegate.OnError(UpdateText::NO_CONFIGURATION);
    case Progress: return _delegate.OnProgress(event.percentByFile, ProgressText(event));
    case ManifestFailed: return _delegate.OnError(UpdateText::FAILED);
    case FileFailed: return _delegate.OnError("Asset " + event.assetId + ", " + event.message);
    case AlreadyUpToDate:
    case Finished: return _delegate.OnSuccess();
  }
}

}  // namespace vorla
