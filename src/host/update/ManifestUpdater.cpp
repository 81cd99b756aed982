/*
 * Compares the local manifest with the server's and downloads the files whose entries differ. Each
 * response starts the next step, from the version file to the remote manifest to an
 * `UpdateDownload`, until an event tells of success, failure or nothing to do. The local manifest
 * is read once, at construction, and supplies the addresses for the requests. The remote
 * manifest's text goes into the store in the same commit as the files, so the two cannot get out
 * of step.
 */
#include "host/update/ManifestUpdater.h"

#include <algorithm>

#include "engine/storage/FileSystem.h"

namespace vorla::host {
namespace {

using Kind = ManifestUpdater::Event::Kind;
using Outcome = UpdateDownload::Outcome;

constexpr int WHOLE = 100;

const char* messageOf(Outcome failure) {
  if (failure == Outcome::NetworkError) return "could not be downloaded";
  return failure == Outcome::Damaged ? "is damaged" : "could not be stored";
}

}  // namespace

// `_local` must be read through the member `_manifestName`, which is declared earlier and already
// filled, because the parameter has been moved from by then.
ManifestUpdater::ManifestUpdater(std::string manifestName, std::string store, std::string server)
    : _manifestName(std::move(manifestName)),
      _store(std::move(store)),
      _server(std::move(server)),
      _local(readManifest(G_Files->read(_manifestName).value_or(""))) {}

std::optional<std::string> ManifestUpdater::localVersion() const {
  return _local ? std::optional(_local->version) : std::nullopt;
}

// A missing local manifest is reported inside this call, while the other results come through the
// response handlers.
void ManifestUpdater::update() {
  if (!_local) return events.emit({Kind::NoLocalManifest});
  _request = G_Http->get(resolve(_local->versionUrl),
                         [this](const HttpResponse& response) { onVersionFile(response); });
}

// The two parts are joined as they are, with no slash added or removed.
std::string ManifestUpdater::resolve(const std::string& url) const {
  return url.starts_with('/') ? _server + url : url;
}

// The version file only spares the larger download; without it the manifest decides.
void ManifestUpdater::onVersionFile(const HttpResponse& response) {
  const auto offered = response.ok() ? readVersionFile(response.body) : std::nullopt;
  if (offered && !isNewerVersion(offered->version, _local->version)) {
    return events.emit({Kind::AlreadyUpToDate});
  }
  _request = G_Http->get(resolve(_local->manifestUrl),
                         [this](const HttpResponse& manifest) { onManifest(manifest); });
  events.emit({Kind::Progress, VERSION_ID, WHOLE});
}

void ManifestUpdater::onManifest(const HttpResponse& response) {
  auto remote = response.ok() ? readManifest(response.body) : std::nullopt;
  if (!remote) return events.emit({Kind::ManifestFailed});
  if (!isNewerVersion(remote->version, _local->version))
    return events.emit({Kind::AlreadyUpToDate});

  // If the server lists three files and only the second differs from its local entry, just that
  // one is fetched. Files that the new manifest no longer names are not deleted from the store.
  std::erase_if(remote->files, [this](const UpdateFile& file) {
    return std::ranges::find(_local->files, file) != _local->files.end();
  });
  // The list may be empty here. The download still runs then, because it also stores the new
  // manifest.
  download(std::move(remote->files), response.body);
  events.emit({Kind::Progress, MANIFEST_ID, WHOLE});
}

void ManifestUpdater::download(std::vector<UpdateFile> files, const std::string& manifestText) {
  // `count` cannot be 0 in the division, as this runs only after a file is completed. One file of
  // three gives 33, and the third gives 100.
  const auto onFile = [this, count = files.size()](const UpdateFile& file, std::size_t done) {
    events.emit({Kind::Progress, file.path, static_cast<int>(done * WHOLE / count)});
  };
  const auto onEnd = [this](Outcome outcome, const std::string& path) {
    onDownloadEnd(outcome, path);
  };
  UpdateDownload::Job job{.listUrl = resolve(_local->manifestUrl),
                          .files = std::move(files),
                          .store = _store,
                          .attachments = {{_manifestName, manifestText}}};
  // `progressed` stays empty, so progress is told by files and not by bytes.
  _download = std::make_unique<UpdateDownload>(
      std::move(job), UpdateDownload::Listener{.fileCompleted = onFile, .finished = onEnd});
}

// The path is empty when the failure came after the last file, such as in the commit.
void ManifestUpdater::onDownloadEnd(Outcome outcome, const std::string& path) {
  if (outcome == Outcome::Installed) return events.emit({Kind::Finished});
  events.emit({.kind = Kind::FileFailed, .assetId = path, .message = messageOf(outcome)});
}

}  // namespace vorla::host
