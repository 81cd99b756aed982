#pragma once

#include "engine/scene/Node.h"
#include "host/Packages.h"

namespace vorla {

class ApkUpdateBox;

/// Upgrades the app's own installation package: it has the host download it, shows the progress
/// and the failures, and then insists on the installation. Only Android has packages; elsewhere
/// the queries give 0 and nothing is downloaded.
class ApkHelper : public Node {
public:
  ApkHelper();

  static bool IsNewer(const host::PackageOffer& offer);
  static bool NeedsDownload(const host::PackageOffer& offer);

  /// True if an upgrade is now under way, in which case the app cannot start.
  bool checkApkUpgrade(const host::PackageOffer& offer);

protected:
  void OnCreate() override;

private:
  void OnDownloadReport(const host::DownloadReport& report);
  void OnDownloaded();
  void AskToInstall(std::string text);
  void onWantInstallApp() const;
  void ShowFailure(std::string text);

  host::PackageOffer _offer;
  bool _downloading = false;
  Handle<ApkUpdateBox> _apkUpdate;
};

}  // namespace vorla
