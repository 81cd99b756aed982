/*
 * Downloads a package to a path derived from the app id, checks its size and MD5 against the
 * offer, and writes a JSON receipt beside it. A later query reads that receipt, repeats the check
 * and gives the recorded version. Progress and results go out through `reported`, while a request
 * to install only produces a notice.
 */
#include "host/desktop/DesktopPackages.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/encoding/Digest.h"
#include "engine/core/encoding/Json.h"
#include "engine/storage/FileSystem.h"
#include "host/desktop/Refusals.h"

namespace vorla::host {
namespace {

using Status = DownloadReport::Status;

/// The app id comes from the server, so only its digest goes into a file name.
std::string packagePath(std::string_view appId) {
  return G_Files->writablePath("packages/" + sha256(appId) + ".apk");
}

/// Says which version the package is, and what it must look like.
std::string receiptPath(std::string_view appId) {
  return packagePath(appId) + ".json";
}

// The size is compared first, so a missing or short file is turned down without being hashed.
// `file_size` reports a missing file through `error` instead of throwing.
bool isIntact(std::string_view appId, const Json& receipt) {
  const std::string path = packagePath(appId);
  std::error_code error;
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  return !error && bytes == receipt["bytes"].integer() &&
         isSameDigest(md5OfFile(path), receipt["md5"].textOr());
}

}  // namespace

void DesktopPackages::sendDownloadRequest(const PackageOffer& offer) {
  HttpLimits limits = DOWNLOAD_LIMITS;
  // The offered size caps the transfer, but cannot raise the general limit. An offer of 0 bytes
  // gives a cap of 1.
  limits.maxBytes = std::clamp<std::int64_t>(offer.bytes, 1, limits.maxBytes);
  // Both callbacks copy the offer, because they may run after the caller's object is gone.
  const auto onProgress = [this, offer](const HttpProgress& progress) {
    reported.emit({offer.appId, Status::Running, progress.received, offer.bytes});
  };
  const auto onResponse = [this, offer](const HttpResponse& response) { finish(offer, response); };
  _download = G_Http->download(offer.url, packagePath(offer.appId), onProgress, onResponse, limits);
}

// The receipt is written only after the package has passed the check. After a failure the package
// is removed, so an older receipt finds no file and the query gives 0.
void DesktopPackages::finish(const PackageOffer& offer, const HttpResponse& response) {
  const Json receipt =
      Json::object({{"version", offer.versionCode}, {"bytes", offer.bytes}, {"md5", offer.md5}});
  DownloadReport report{.appId = offer.appId, .status = Status::Failed};
  if (!response.ok() || !isIntact(offer.appId, receipt)) {
    logWarning("the package did not arrive whole (status {}) {}", response.status, response.error);
    std::error_code ignored;
    std::filesystem::remove(packagePath(offer.appId), ignored);
  } else if (!writeFile(receiptPath(offer.appId), receipt.dump())) {
    report.failure = DownloadReport::Failure::FileError;
  } else {
    report = {offer.appId, Status::Successful, offer.bytes, offer.bytes};
  }
  reported.emit(report);
}

// Gives 0 when the receipt is missing or unreadable, or the package no longer matches it. With a
// matching size, each call hashes the whole file.
std::int64_t DesktopPackages::queryDownload(std::string_view appId) {
  const auto receipt = Json::parse(readFile(receiptPath(appId)).value_or(""));
  return receipt && isIntact(appId, *receipt) ? (*receipt)["version"].integerOr(0) : 0;
}

void DesktopPackages::installAppNormallyByAppId(std::string_view appId) {
  logWarning("a desktop cannot install {}", packagePath(appId));
  _replies.notify(refusal::INSTALLATION);
}

}  // namespace vorla::host
