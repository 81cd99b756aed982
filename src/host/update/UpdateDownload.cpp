/*
 * Fetches the listed files in order into one scratch file, and checks and stages each before
 * asking for the next. `_filesDone` is also the index of the current file; once it reaches the
 * length of the list, the attachments are added and the staging is committed. The first failure
 * ends the run through `finish`.
 */
#include "host/update/UpdateDownload.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/encoding/Digest.h"
#include "engine/layout/LayoutCache.h"
#include "engine/storage/FileSystem.h"
#include "host/update/Archive.h"

namespace vorla::host {

UpdateDownload::UpdateDownload(Job job, Listener listener)
    : _job(std::move(job)), _listener(std::move(listener)), _staging(_job.store) {
  for (const UpdateFile& file : _job.files) {
    _totalBytes += file.size;
  }
  // Even an empty list or an unusable staging folder is reported a frame later, when the owner has
  // stored its pointer.
  _step = G_Scheduler->after(FRAME_TIME, [this] { fetchNext(); });
}

void UpdateDownload::fetchNext() {
  if (!_staging.isUsable()) return finish(Outcome::CannotWrite);
  if (_filesDone == _job.files.size()) return finish(install());

  // The listed size caps the transfer, with 1 as the least for an empty file.
  const HttpLimits limits{.maxBytes = std::max<std::int64_t>(currentFile().size, 1),
                          .timeout = DOWNLOAD_LIMITS.timeout,
                          .silence = _job.silence};
  _step = G_Http->download(
      addressBeside(_job.listUrl, currentFile().path), _staging.scratchPath(),
      [this](const HttpProgress& progress) { showProgress(progress.received); },
      [this](const HttpResponse& response) { onArrival(response); }, limits);
}

// With 300 of 1000 bytes done and 50 received of the current file, this gives 35. An unchanged
// percentage is not reported again, and a total of 0 would divide by zero.
void UpdateDownload::showProgress(std::int64_t bytesOfCurrentFile) {
  if (_totalBytes == 0) return;
  const auto percent = static_cast<int>((_bytesDone + bytesOfCurrentFile) * 100 / _totalBytes);
  if (std::exchange(_percent, percent) != percent && _listener.progressed) {
    _listener.progressed(percent);
  }
}

void UpdateDownload::onArrival(const HttpResponse& response) {
  const Outcome outcome = response.ok() ? stageArrival() : Outcome::NetworkError;
  if (outcome != Outcome::Installed) return finish(outcome);

  const UpdateFile& file = currentFile();
  // This must come before `_bytesDone` grows, or the file would be counted twice.
  showProgress(file.size);
  _bytesDone += file.size;
  _listener.fileCompleted(file, ++_filesDone);
  fetchNext();
}

UpdateDownload::Outcome UpdateDownload::stageArrival() {
  const UpdateFile& file = currentFile();
  const std::string bytes = readFile(_staging.scratchPath()).value_or("");
  if (std::ssize(bytes) != file.size || !isSameDigest(sha256(bytes), file.sha256)) {
    return Outcome::Damaged;
  }

  // `unpackArchive` gives false both for a bad archive and for a sink that refuses. `written`
  // tells them apart, being false only when staging failed.
  bool written = true;
  const auto stage = [&](const std::string& name, std::string_view content) {
    written = _staging.add(name, content);
    return written;
  };
  // All archives of one update draw on the same allowance.
  if (file.isArchive ? unpackArchive(bytes, _unpackAllowance, stage) : stage(file.path, bytes)) {
    return Outcome::Installed;
  }
  return written ? Outcome::Damaged : Outcome::CannotWrite;
}

UpdateDownload::Outcome UpdateDownload::install() {
  for (const auto& [name, content] : _job.attachments) {
    if (!_staging.add(name, content)) return Outcome::CannotWrite;
  }
  if (!_staging.commit()) return Outcome::CannotWrite;

  // What is on screen stays; whatever is loaded from now on is the new.
  G_Files->forgetLookups();
  G_Layouts->clear();
  return Outcome::Installed;
}

void UpdateDownload::finish(Outcome outcome) {
  const std::string path = _filesDone < _job.files.size() ? currentFile().path : "";
  if (outcome != Outcome::Installed) logWarning("the update failed at '{}'", path);
  // The callback may destroy this object, so it is moved out first, `path` is a local copy, and
  // nothing may follow the call.
  std::exchange(_listener.finished, {})(outcome, path);
}

}  // namespace vorla::host
