#pragma once

#include <memory>

#include "engine/core/events/Signal.h"
#include "host/update/UpdateDownload.h"

namespace vorla::host {

/// Brings the store up to the server's manifest, fetching only the files in which that differs
/// from the local one.
class ManifestUpdater {
public:
  struct Event {
    enum class Kind {
      NoLocalManifest,
      Progress,
      ManifestFailed,  ///< it could not be downloaded, or not be read
      FileFailed,
      AlreadyUpToDate,
      Finished,
    };

    Kind kind;
    std::string assetId;
    int percentByFile = 0;
    std::string message;
  };

  static constexpr const char* VERSION_ID = "@version";
  static constexpr const char* MANIFEST_ID = "@manifest";

  /// The local manifest is found on the search path, and its successor is stored under the same
  /// name. Addresses in it that begin with "/" lie on `server`.
  ManifestUpdater(std::string manifestName, std::string store, std::string server);

  /// Nothing when the local manifest is missing or damaged.
  std::optional<std::string> localVersion() const;

  void update();

  Signal<Event> events;

private:
  std::string resolve(const std::string& url) const;
  void onVersionFile(const HttpResponse& response);
  void onManifest(const HttpResponse& response);
  void download(std::vector<UpdateFile> files, const std::string& manifestText);
  void onDownloadEnd(UpdateDownload::Outcome outcome, const std::string& path);

  std::string _manifestName;
  std::string _store;
  std::string _server;
  std::optional<Manifest> _local;
  Subscription _request;
  std::unique_ptr<UpdateDownload> _download;
};

}  // namespace vorla::host
