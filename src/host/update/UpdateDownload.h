#pragma once

#include <functional>

#include "engine/net/Http.h"
#include "host/update/Staging.h"
#include "host/update/UpdateFormat.h"

namespace vorla::host {

/// Fetches the files of a list one by one, checks and unpacks them, and puts them into the store
/// only when all have arrived whole. Destroying it abandons the update.
class UpdateDownload {
public:
  enum class Outcome { Installed, NetworkError, Damaged, CannotWrite };

  struct Job {
    std::string listUrl;
    std::vector<UpdateFile> files;
    std::string store;
    Seconds silence = DOWNLOAD_LIMITS.silence;

    /// Names and contents that go into the store together with the files.
    std::vector<std::pair<std::string, std::string>> attachments;
  };

  /// Only `finished` may destroy the download. Its file is the one that failed.
  struct Listener {
    std::function<void(int percentOfBytes)> progressed;
    std::function<void(const UpdateFile& file, std::size_t filesDone)> fileCompleted;
    std::function<void(Outcome outcome, const std::string& path)> finished;
  };

  UpdateDownload(Job job, Listener listener);

private:
  const UpdateFile& currentFile() const { return _job.files[_filesDone]; }

  void fetchNext();
  void showProgress(std::int64_t bytesOfCurrentFile);
  void onArrival(const HttpResponse& response);
  Outcome stageArrival();
  Outcome install();
  void finish(Outcome outcome);

  Job _job;
  Listener _listener;
  Staging _staging;
  std::size_t _filesDone = 0;
  std::int64_t _bytesDone = 0;
  std::int64_t _totalBytes = 0;
  std::int64_t _unpackAllowance = MAX_UPDATE_BYTES;
  int _percent = 0;
  Subscription _step;
};

}  // namespace vorla::host
