/*
 * Reads and writes picture bytes in one folder, in files named by the SHA-256 of the address, and
 * trims that folder after each write. Loading does not renew a file's write time, so age counts
 * from when a picture was stored, not from when it was last used.
 */
#include "engine/render/picture/WebPictureStore.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/encoding/Digest.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FOLDER = "web-pictures";
constexpr std::uintmax_t MOST_BYTES_KEPT = 64 << 20;

struct StoredFile {
  fs::path path;
  fs::file_time_type written;
  std::uintmax_t bytes;
};

std::string pathOf(std::string_view address) {
  return G_Files->writablePath(FOLDER) + "/" + sha256(address);
}

void dropOldest() {
  std::error_code error;
  std::vector<StoredFile> files;
  for (const auto& entry : fs::directory_iterator(G_Files->writablePath(FOLDER), error)) {
    const StoredFile file{entry.path(), entry.last_write_time(error), entry.file_size(error)};
    if (!error) files.push_back(file);
  }
  std::ranges::sort(files, std::greater(), &StoredFile::written);
  std::uintmax_t total = 0;
  // Newest first, so the running total passes the limit at the older files: 30, 30 and 10 MiB add
  // up to 30, 60 and 70, and the third goes, as would all after it.
  for (const StoredFile& file : files) {
    total += file.bytes;
    if (total > MOST_BYTES_KEPT) fs::remove(file.path, error);
  }
}

}  // namespace

std::optional<std::string> loadWebPicture(std::string_view address) {
  return readFile(pathOf(address));
}

void storeWebPicture(std::string_view address, std::string_view bytes) {
  if (!writeFile(pathOf(address), bytes)) logWarning("cannot keep a web picture on disk");
  dropOldest();
}

}  // namespace vorla
