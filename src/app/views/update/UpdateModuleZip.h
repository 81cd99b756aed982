#pragma once

#include "app/lobby/mainmgr/update/UpdateDelegate.h"
#include "app/views/update/ClientVersionReply.h"
#include "app/views/update/ResourceUpdate.h"
#include "engine/scene/Node.h"

namespace vorla {

class ApkHelper;

/// The online start-up. It asks the update server what is current and, by the answer, shows the
/// maintenance notice, upgrades the package or brings the resources up to date.
class UpdateModuleZip : public Node {
public:
  explicit UpdateModuleZip(UpdateDelegate delegate);

protected:
  void OnCreate() override;
  void onCleanup() override { _update.reset(); }

private:
  void RequestVersion(const std::string& server);
  void OnRequestFailed();
  void OnReply(ClientVersionReply reply);
  void AdoptServers() const;

  void OfferPackage();
  void startAPKDownload();

  void checkResUpgrade();
  void OnFoundNewVersion();
  void OnUpdateEnd(ResourceUpdate::Result result);
  void startDownload() { _update->startDownload(); }
  void notDownload();

  UpdateDelegate _delegate;
  int _failedRequests = 0;
  ClientVersionReply _data;
  Handle<ApkHelper> _apkHelper;
  std::optional<ResourceUpdate> _update;
};

}  // namespace vorla
