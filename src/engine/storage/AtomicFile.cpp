/*
 * Bytes gather in a draft beside the target, and the descriptor doubles as the state: once it is
 * -1, after a failure or a commit, `append` and `commit` return false and `discard` does nothing.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace vorla {

AtomicFile::AtomicFile(std::string path) : _path(std::move(path)), _draftPath(_path + ".XXXXXX") {
  std::error_code seenOnOpening;
  // An error here goes unchecked, since `mkostemp` then fails for want of the folder.
  std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), seenOnOpening);
  _descriptor = mkostemp(_draftPath.data(), O_CLOEXEC);
  if (_descriptor < 0) fail();
}

AtomicFile::~AtomicFile() {
  discard();
}

bool AtomicFile::append(std::string_view bytes) {
  if (_descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return fail();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool AtomicFile::commit() {
  if (_descriptor < 0) return false;
  // The sync comes before the rename, so the final name never points at bytes that the disk has
  // yet to confirm.
  if (fsync(_descriptor) != 0 || std::rename(_draftPath.c_str(), _path.c_str()) != 0) return fail();
  close(std::exchange(_descriptor, -1));
  return true;
}

bool AtomicFile::fail() {
  // `errno` is read before `discard`, whose `close` and `unlink` may overwrite it.
  logWarning("cannot write {}: {}", _path, std::strerror(errno));
  discard();
  return false;
}

void AtomicFile::discard() {
  if (_descriptor < 0) return;
  close(std::exchange(_descriptor, -1));
  unlink(_draftPath.c_str());
}

}  // namespace vorla
