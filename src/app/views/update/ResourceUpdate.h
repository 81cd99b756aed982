#pragma once

#include <functional>

#include "host/update/AssetsUpdateManager.h"

namespace vorla {

/// One run of the host's resource updater, for the hall or for a game pack, with its reports to
/// the update server. It starts the check at once; destroying it releases the updater.
class ResourceUpdate {
public:
  enum class Result { Installed, NothingToFetch, Failed };

  struct Source {
    std::string versionUrl;
    std::string syncListUrl;
    std::string installedVersion;
    std::optional<std::string> gameName;
  };

  struct Listener {
    /// Nothing more happens until `startDownload`.
    std::function<void()> foundNewVersion;
    std::function<void(int percent)> progressed;

    /// May destroy the update.
    std::function<void(Result)> ended;
  };

  ResourceUpdate(const Source& source, Listener listener);

  void startDownload();

private:
  void OnEvent(const host::AssetsUpdateManager::Event& event);
  void Report(std::string_view state) const;

  std::optional<std::string> _gameName;
  Listener _listener;
  host::AssetsUpdateManager _updater;
  Subscription _events;
};

}  // namespace vorla
