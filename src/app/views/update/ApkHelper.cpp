/*
 * Takes an Android package offer from the version check through download to installation.
 * checkApkUpgrade stores the offer and either requests the download or asks at once to install;
 * the host's reports then drive the progress box, the failure toasts and the final install
 * question. `_offer` and `_downloading` decide which reports count.
 */
#include "app/views/update/ApkHelper.h"

#include "app/lobby/common/Settings.h"
#include "app/views/dialogs/ApkUpdateBox.h"
#include "app/views/dialogs/CommonFailedBox.h"
#include "app/views/dialogs/CommonYesNoBox.h"
#include "engine/scene/Director.h"
#include "host/Host.h"

namespace vorla {
namespace {

using host::DownloadReport;

constexpr Seconds INSTALL_DELAY = 0.1;

// Off Android this gives 0, so IsNewer alone doesn't rule an offer out there; checkApkUpgrade
// tests the platform itself.
std::int64_t queryPackageInfo(const std::string& package) {
  return G_Settings->IsAndroid() ? G_Host->packages().queryPackageInfo(package) : 0;
}

std::int64_t queryDownload(const std::string& appId) {
  return G_Settings->IsAndroid() ? G_Host->packages().queryDownload(appId) : 0;
}

// The two storage faults share one message, and a failure without its own case gets the general
// one.
const char* TextOf(DownloadReport::Failure failure) {
  using enum DownloadReport::Failure;
  switch (failure) {
    case InsufficientSpace: return "存储空间不足，下载失败，请清理足够的空间。";
    case FileError:
    case DeviceNotFound: return "读取存储卡失败,下载失败。";
    default: return "下载失败，请重新下载。";
  }
}

}  // namespace

ApkHelper::ApkHelper() {
  setSize(DESIGN_RESOLUTION);
}

void ApkHelper::OnCreate() {
  keep(G_Host->packages().reported.connect(
      [this](const auto& report) { OnDownloadReport(report); }));
  keep(G_Host->notice.connect([this](const std::string& text) { ShowFailure(text); }));
}

bool ApkHelper::IsNewer(const host::PackageOffer& offer) {
  return offer.versionCode > queryPackageInfo(offer.package);
}

// With version 5 installed and 7 offered, a downloaded 6 still needs the download, while a
// downloaded 7 only needs installing.
bool ApkHelper::NeedsDownload(const host::PackageOffer& offer) {
  return IsNewer(offer) && offer.versionCode > queryDownload(offer.appId);
}

bool ApkHelper::checkApkUpgrade(const host::PackageOffer& offer) {
  if (!G_Settings->IsAndroid() || !IsNewer(offer)) return false;
  // The offer and the flag are set before the request, as OnDownloadReport checks both and would
  // drop a report that came without them.
  _offer = offer;
  _downloading = NeedsDownload(offer);
  if (_downloading) {
    G_Host->packages().sendDownloadRequest(offer);
  } else {
    AskToInstall("必须安装新版本才能正常游戏，请安装新版本。");
  }
  return true;
}

void ApkHelper::OnDownloadReport(const DownloadReport& report) {
  if (!_downloading || report.appId != _offer.appId) return;
  if (report.status == DownloadReport::Status::Successful) return OnDownloaded();

  // The first report that isn't a success opens the progress box, even if it is a failure; later
  // ones reuse it.
  if (!_apkUpdate) _apkUpdate = addCentered(create<ApkUpdateBox>(_offer.releaseNotes));
  if (report.status == DownloadReport::Status::Running) {
    _apkUpdate->updateRatio(report.currentBytes, report.totalBytes);
  } else {
    // The host may still finish the download, so it stays pending.
    ShowFailure(TextOf(report.failure));
  }
}

void ApkHelper::OnDownloaded() {
  // With the flag down, further reports are ignored, so a repeated success doesn't open a second
  // question.
  _downloading = false;
  removeIfPresent(_apkUpdate);
  AskToInstall("新版本下载成功，请安装。");
  // The install also starts by itself after a moment; the question stays open for another try.
  after(INSTALL_DELAY, [this] { onWantInstallApp(); });
}

void ApkHelper::AskToInstall(std::string text) {
  addCentered(create<CommonYesNoBox>(CommonYesNoBox::Content{
      .text = std::move(text), .onWantInstallApp = [this] { onWantInstallApp(); }}));
}

void ApkHelper::onWantInstallApp() const {
  G_Host->packages().installAppNormallyByAppId(_offer.appId);
}

void ApkHelper::ShowFailure(std::string text) {
  addCentered(create<CommonFailedBox>(std::move(text)));
}

}  // namespace vorla
