#pragma once

#include "engine/net/Http.h"
#include "host/Packages.h"
#include "host/desktop/Replies.h"

namespace vorla::host {

/// Downloads and checks a package into the writable folder. It cannot install one.
class DesktopPackages : public Packages {
public:
  DesktopPackages(Replies& replies, std::int64_t installedVersion)
      : _replies(replies), _installedVersion(installedVersion) {}

  void sendDownloadRequest(const PackageOffer& offer) override;
  std::int64_t queryDownload(std::string_view appId) override;
  std::int64_t queryPackageInfo(std::string_view /*package*/) override { return _installedVersion; }
  void installAppNormallyByAppId(std::string_view appId) override;

private:
  void finish(const PackageOffer& offer, const HttpResponse& response);

  Replies& _replies;
  std::int64_t _installedVersion;
  Subscription _download;
};

}  // namespace vorla::host
