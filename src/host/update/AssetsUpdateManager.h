#pragma once

#include <memory>

#include "engine/core/events/Signal.h"
#include "host/update/UpdateDownload.h"

namespace vorla::host {

/// The resource updater of the start-up and of the game packs: it compares a version file with
/// what is installed, and on request fetches what a sync list names.
class AssetsUpdateManager {
public:
  struct Setup {
    std::string versionFileUrl;
    std::string syncListFileUrl;
    std::string storagePath;
    std::string installedVersion;
    int coreVersion = 0;
    Seconds connectionTimeout = 10;
  };

  struct Event {
    enum class Kind {
      NoNewVersion,
      FoundNewBinaryVersion,  ///< the update needs a newer application
      FoundNewVersion,
      DownloadStart,
      SingleFileCompleted,
      Progress,
      Success,
      ErrorCreateFile,
      ErrorNetwork,
      ErrorUncompress,
      ErrorUnknown,
    };

    Kind kind;
    int percent = 0;

    bool isError() const { return kind >= Kind::ErrorCreateFile; }

    /// Nothing more will come, and the listener may destroy the updater.
    bool isFinal() const;

    /// The event's name in the reports to the update server.
    std::string_view text() const;
  };

  explicit AssetsUpdateManager(Setup setup) : _setup(std::move(setup)) {}

  /// Without both addresses there is no new version.
  void update();
  void startDownload();

  /// Never emitted inside the two calls above.
  Signal<Event> events;

private:
  void fetch(const std::string& url, void (AssetsUpdateManager::*read)(std::string_view));
  void compareVersions(std::string_view versionFile);
  void downloadFiles(std::string_view syncList);

  Setup _setup;
  Subscription _request;
  std::unique_ptr<UpdateDownload> _download;
};

}  // namespace vorla::host
