/*
 * Builds a complete new store in a folder beside the old one and swaps the two by renaming. Added
 * files gather under `next`, and a commit fills in whatever the update did not supply before the
 * old store steps aside. Staging beside the store normally keeps the links and renames within one
 * file system.
 */
#include "host/update/Staging.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace vorla::host {
namespace {

namespace fs = std::filesystem;

std::string stagingRootOf(const std::string& store) {
  return store + ".staging";
}

/// Where the old store is during the instant in which the new one takes its name.
std::string previousOf(const std::string& store) {
  return store + ".previous";
}

/// Completes `next` with the files that the update leaves as they are, by link where possible.
void carryOver(const fs::path& store, const fs::path& next) {
  // A folder comes before its contents, so the target folder exists when its files are linked. A
  // file already in `next` is the updated one and is kept.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(store)) {
    const fs::path target = next / entry.path().lexically_relative(store);
    if (entry.is_directory()) {
      fs::create_directory(target);
    } else if (!fs::exists(target)) {
      std::error_code cannotLink;
      fs::create_hard_link(entry, target, cannotLink);
      if (cannotLink) fs::copy_file(entry, target);
    }
  }
}

// A missing store means that the swap stopped between its two renames, so the old one gets its
// name back. If that fails, the old copy is not deleted.
void settle(const std::string& store) {
  std::error_code error;
  if (!fs::exists(store, error)) fs::rename(previousOf(store), store, error);
  if (!error) fs::remove_all(previousOf(store), error);
}

}  // namespace

void Staging::recover(const std::string& store) {
  settle(store);
  std::error_code ignored;
  fs::remove_all(stagingRootOf(store), ignored);
}

Staging::Staging(std::string store) : _store(std::move(store)) {
  std::error_code ignored;
  fs::create_directories(stagingRootOf(_store), ignored);
  // `mkdtemp` replaces the X's in place with a unique ending. If it fails, `_folder` stays empty,
  // which marks the object as unusable.
  std::string folder = stagingRootOf(_store) + "/XXXXXX";
  if (mkdtemp(folder.data())) _folder = folder;
}

Staging::~Staging() {
  std::error_code ignored;
  if (isUsable()) fs::remove_all(_folder, ignored);
}

bool Staging::add(std::string_view name, std::string_view content) {
  return isUsable() && isSafeName(name) &&
         writeFile(nextStore() + '/' + std::string(name), content);
}

bool Staging::commit() {
  if (!isUsable()) return false;
  bool committed = true;
  try {
    // A first update has no store yet, and both the copying and the rename need one.
    fs::create_directories(_store);
    fs::create_directories(nextStore());
    carryOver(_store, nextStore());
    fs::rename(_store, previousOf(_store));
    fs::rename(nextStore(), _store);
  } catch (const fs::filesystem_error& error) {
    logWarning("cannot put the update in place: {}", error.what());
    committed = false;
  }
  settle(_store);
  return committed;
}

}  // namespace vorla::host
