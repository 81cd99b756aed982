#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// An installation package that the update server offers.
struct PackageOffer {
  std::string url;
  std::string appId;
  std::string versionName;
  std::int64_t versionCode = 0;
  std::int64_t bytes = 0;
  std::string releaseNotes;
  std::string md5;
  std::string package;
};

struct DownloadReport {
  enum class Status { Running, Paused, Failed, Successful };
  enum class Failure { Other, InsufficientSpace, FileError, DeviceNotFound };

  static constexpr std::int64_t UNKNOWN_SIZE = -1;

  std::string appId;
  Status status = Status::Running;
  std::int64_t currentBytes = 0;
  std::int64_t totalBytes = UNKNOWN_SIZE;
  Failure failure = Failure::Other;
};

/// Downloads and installs Android packages.
class Packages {
public:
  virtual ~Packages() = default;

  virtual void sendDownloadRequest(const PackageOffer& offer) = 0;

  /// The version code of the finished download, and of the installed package; 0 without one.
  virtual std::int64_t queryDownload(std::string_view appId) = 0;
  virtual std::int64_t queryPackageInfo(std::string_view package) = 0;

  virtual void installAppNormallyByAppId(std::string_view appId) = 0;

  Signal<DownloadReport> reported;
};

}  // namespace vorla::host
