/*
 * Runs an update in two steps that the caller starts separately: one fetches the version file and
 * announces what it offers, the other fetches the sync list and hands its files to an
 * `UpdateDownload`. Results reach the listener as events, with download outcomes translated into
 * event kinds. The manager owns the pending request and the running download, so both end with it.
 */
#include "host/update/AssetsUpdateManager.h"

#include "engine/core/Scheduler.h"

namespace vorla::host {
namespace {

using Kind = AssetsUpdateManager::Event::Kind;

// There is no default case, so a compiler can warn when a new outcome is not listed here.
Kind kindOf(UpdateDownload::Outcome outcome) {
  switch (outcome) {
    case UpdateDownload::Outcome::Installed: return Kind::Success;
    case UpdateDownload::Outcome::NetworkError: return Kind::ErrorNetwork;
    case UpdateDownload::Outcome::Damaged: return Kind::ErrorUncompress;
    case UpdateDownload::Outcome::CannotWrite: return Kind::ErrorCreateFile;
  }
  return Kind::ErrorUnknown;
}

}  // namespace

// `FoundNewVersion` is not final because `startDownload` can follow it. `isError` compares by
// position, so the error kinds must stay together at the end of the enumeration.
bool AssetsUpdateManager::Event::isFinal() const {
  return kind == Kind::NoNewVersion || kind == Kind::FoundNewBinaryVersion ||
         kind == Kind::Success || isError();
}

std::string_view AssetsUpdateManager::Event::text() const {
  switch (kind) {
    case Kind::NoNewVersion: return "noNewVersion";
    case Kind::FoundNewBinaryVersion: return "foundNewBinaryVersion";
    case Kind::FoundNewVersion: return "foundNewVersion";
    case Kind::DownloadStart: return "downloadStart";
    case Kind::SingleFileCompleted: return "singleFileCompleted";
    case Kind::Progress: return "progress";
    case Kind::Success: return "success";
    case Kind::ErrorCreateFile: return "errorCreateFile";
    case Kind::ErrorNetwork: return "errorNetwork";
    case Kind::ErrorUncompress: return "errorUncompress";
    case Kind::ErrorUnknown: break;
  }
  return "errorUnknown";
}

void AssetsUpdateManager::update() {
  if (_setup.versionFileUrl.empty() || _setup.syncListFileUrl.empty()) {
    // Even this answer waits a frame, so a listener that destroys the manager does not do so while
    // `update` is still running.
    _request = G_Scheduler->after(FRAME_TIME, [this] { events.emit({Kind::NoNewVersion}); });
  } else {
    fetch(_setup.versionFileUrl, &AssetsUpdateManager::compareVersions);
  }
}

void AssetsUpdateManager::startDownload() {
  fetch(_setup.syncListFileUrl, &AssetsUpdateManager::downloadFiles);
}

void AssetsUpdateManager::fetch(const std::string& url,
                                void (AssetsUpdateManager::*read)(std::string_view)) {
  const auto onResponse = [this, read](const HttpResponse& response) {
    // Nothing here may touch the manager after an emit or after `read`, since a listener may
    // destroy it on a final event.
    if (!response.ok()) return events.emit({Kind::ErrorNetwork});
    (this->*read)(response.body);
  };
  _request = G_Http->get(url, onResponse, {.silence = _setup.connectionTimeout});
}

// With 1.2.0 installed and core version 3, an offered 1.3.0 that needs core 4 gives
// `FoundNewBinaryVersion`; if it needs core 3, it gives `FoundNewVersion`. A file without a
// version is an error, not a sign that nothing is new.
void AssetsUpdateManager::compareVersions(std::string_view versionFile) {
  const auto offered = readVersionFile(versionFile);
  if (!offered) return events.emit({Kind::ErrorUnknown});
  if (!isNewerVersion(offered->version, _setup.installedVersion)) {
    return events.emit({Kind::NoNewVersion});
  }
  const bool needsNewerApp = offered->minCoreVersion > _setup.coreVersion;
  events.emit({needsNewerApp ? Kind::FoundNewBinaryVersion : Kind::FoundNewVersion});
}

void AssetsUpdateManager::downloadFiles(std::string_view syncList) {
  auto files = readSyncList(syncList);
  if (!files) return events.emit({Kind::ErrorUnknown});

  UpdateDownload::Job job{.listUrl = _setup.syncListFileUrl,
                          .files = std::move(*files),
                          .store = _setup.storagePath,
                          .silence = _setup.connectionTimeout};
  // Only `Progress` carries a percentage; the other events leave it at 0.
  UpdateDownload::Listener listener{
      .progressed =
          [this](int percent) {
            events.emit({Kind::Progress, percent});
          },
      .fileCompleted = [this](auto&&...) { events.emit({Kind::SingleFileCompleted}); },
      .finished = [this](auto outcome, const auto&) { events.emit({kindOf(outcome)}); }};
  // The new object calls nobody before the next frame, so `DownloadStart` goes out ahead of its
  // first event.
  _download = std::make_unique<UpdateDownload>(std::move(job), std::move(listener));
  events.emit({Kind::DownloadStart});
}

}  // namespace vorla::host
