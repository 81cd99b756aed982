#include "app/views/update/UpdateModuleZip.h"

#include "app/lobby/common/Quit.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaHttpRequest.h"
#include "app/views/dialogs/CommonYesNoBox.h"
#include "app/views/dialogs/LoadingUpdateTips.h"
#include "app/views/dialogs/VorlaIswifiTips.h"
#include "app/views/update/ApkHelper.h"
#include "app/views/update/ResourceVersion.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr int FIRST_FALLBACK_PORT = 11000;
constexpr int LAST_FALLBACK_PORT = 11009;
constexpr int FIRST_VERSION_WITH_NAMED_SERVERS = 223;

}  // namespace

UpdateModuleZip::UpdateModuleZip(UpdateDelegate delegate) : _delegate(std::move(delegate)) {
  setSize(DESIGN_RESOLUTION);
}

void UpdateModuleZip::OnCreate() {
  _apkHelper = addCentered(create<ApkHelper>());
  RequestVersion(G_Settings->updateUrl);
}

void UpdateModuleZip::RequestVersion(const std::string& server) {
  Json parameters = InstallationParameters();
  parameters.set("is_release", G_Settings->PUBLIC_NETWORK ? 1 : 0);
  if (G_Settings->IsIos()) parameters.set("channel_ios", "AppStore");
  keep(G_VorlaHttpRequest->createHTTPRequest(
      server + "/HallServer/client_version.php", parameters,
      [this](const Json& answer) { OnReply(ClientVersionReply::Decode(answer)); },
      [this](int /*readyState*/, int /*status*/) { OnRequestFailed(); }));
}

void UpdateModuleZip::OnRequestFailed() {
  const int port = FIRST_FALLBACK_PORT + _failedRequests++;
  if (port > LAST_FALLBACK_PORT || G_Settings->fallbackUpdateUrl.empty()) {
    return _delegate.OnError(UpdateText::NO_CONFIGURATION);
  }
  RequestVersion(G_Settings->fallbackUpdateUrl + ':' + std::to_string(port));
}

void UpdateModuleZip::OnReply(ClientVersionReply reply) {
  _data = std::move(reply);
  if (_data.is_maintenance) {
    addCentered(create<CommonYesNoBox>(CommonYesNoBox::Content{.text = _data.maintenance_content,
                                                               .title = _data.maintenance_title}));
    return;
  }
  if (G_Settings->CORE_VERSION >= FIRST_VERSION_WITH_NAMED_SERVERS) AdoptServers();
  _data.apkup ? OfferPackage() : checkResUpgrade();
}

void UpdateModuleZip::AdoptServers() const {
  if (_data.host) G_Settings->VORLA_SERVER_IP = _data.host;
  if (_data.port) G_Settings->VORLA_SERVER_PORT = _data.port;
  if (_data.sdkUrl) VorlaNativeBridge::SetUrl(*_data.sdkUrl);
}

void UpdateModuleZip::OfferPackage() {
  if (VorlaIswifiTips::IsDue() && ApkHelper::NeedsDownload(*_data.apkup)) {
    addCentered(create<VorlaIswifiTips>([this] { startAPKDownload(); }, [this] { notDownload(); }));
  } else {
    startAPKDownload();
  }
}

void UpdateModuleZip::startAPKDownload() {
  if (!_apkHelper->checkApkUpgrade(*_data.apkup)) checkResUpgrade();
}

void UpdateModuleZip::checkResUpgrade() {
  const ResourceUpdate::Source source{.versionUrl = _data.versionUrl,
                                      .syncListUrl = _data.xmlFileUrl,
                                      .installedVersion = InstalledResourceVersion()};
  const ResourceUpdate::Listener listener{
      .foundNewVersion = [this] { OnFoundNewVersion(); },
      .progressed =
          [this](int percent) { _delegate.OnProgress(percent, UpdateText::Checking(percent)); },
      .ended = [this](ResourceUpdate::Result result) { OnUpdateEnd(result); }};
  _update.emplace(source, listener);
}

void UpdateModuleZip::OnFoundNewVersion() {
  const auto accept = [this] { startDownload(); };
  const auto decline = [this] { _data.force ? StartQuitSequence(*this) : notDownload(); };
  if (VorlaIswifiTips::IsDue()) {
    addCentered(create<VorlaIswifiTips>(accept, decline));
  } else if (_data.force) {
    startDownload();
  } else {
    addCentered(create<LoadingUpdateTips>(LoadingUpdateTips::Offer{_data.msg, accept, decline}));
  }
}

void UpdateModuleZip::OnUpdateEnd(ResourceUpdate::Result result) {
  _update.reset();
  if (result == ResourceUpdate::Result::Installed) StoreResourceVersion(_data.newResVersion);
  if (result == ResourceUpdate::Result::Failed) _delegate.OnError(UpdateText::FAILED);
  _delegate.OnSuccess();
}

void UpdateModuleZip::notDownload() {
  _update.reset();
  _delegate.OnSuccess();
}

}  // namespace vorla
