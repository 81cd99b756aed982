#pragma once

#include "app/lobby/mainmgr/update/UpdateDelegate.h"
#include "engine/scene/Node.h"
#include "host/update/ManifestUpdater.h"

namespace vorla {

/// Runs the manifest updater for as long as it is on the scene. Offline it does nothing.
class UpdateModule : public Node {
public:
  static constexpr const char* HALL_MANIFEST = "src/hall_manifest/project.manifest";

  UpdateModule(std::string localManifestPath, std::string storePath, UpdateDelegate delegate);

protected:
  void onEnter() override;
  void onCleanup() override { _updater.reset(); }

private:
  void OnUpdateEvent(const host::ManifestUpdater::Event& event) const;

  std::string _localManifestPath;
  std::string _storePath;
  UpdateDelegate _delegate;
  std::optional<host::ManifestUpdater> _updater;
};

}  // namespace vorla
