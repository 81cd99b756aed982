/*
 * Unpacks a zip archive held in memory and passes its files, one after another, to a sink. An
 * entry's name and type are checked before its content is read. Files handed over before a failure
 * are not taken back, so the caller must discard them when the result is false.
 */
#include "host/update/Archive.h"

#include <array>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <zip.h>

#include "engine/storage/FileSystem.h"

namespace vorla::host {
namespace {

constexpr std::size_t CHUNK_BYTES = 16 << 10;

/// Where an archive made on Unix keeps the file's mode.
constexpr int MODE_SHIFT = 16;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The library reads from `bytes` without copying or freeing them, so they must outlive the
// returned archive.
Zip openZip(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  // Opening takes over the source only when it succeeds; after a failure it must still be freed
  // here.
  if (!zip) zip_source_free(source);
  return {zip, zip_discard};
}

// Attributes of 0xA1FF0000 shift down to 0xA1FF, whose type bits 0xA000 mean a symbolic link,
// which is refused. A type of 0 means that no Unix type was recorded, and it is accepted.
bool isFileOrFolder(zip_t& zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(&zip, index, 0, &system, &attributes) != 0) return false;
  const mode_t type = (attributes >> MODE_SHIFT) & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Counts what really comes out, since the size that an entry declares may be a lie.
std::optional<std::string> readEntry(zip_t& zip, zip_uint64_t index, std::int64_t& allowance) {
  const ZipFile file(zip_fopen_index(&zip, index, 0), zip_fclose);
  if (!file) return {};
  std::string content;
  std::array<char, CHUNK_BYTES> chunk;
  // A count of 0 ends the entry and a negative one is a read error. With 10 bytes of allowance
  // left, a chunk of 11 is refused before it is appended.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0 || count > allowance) return {};
    allowance -= count;
    content.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return content;
}

}  // namespace

bool unpackArchive(std::string_view bytes, std::int64_t& allowance, const ArchiveSink& sink) {
  // The library would take no bytes at all for an archive without entries.
  const Zip zip = bytes.empty() ? Zip(nullptr, zip_discard) : openZip(bytes);
  if (!zip) return false;

  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(zip.get(), index, ZIP_FL_ENC_RAW);
    if (!name || !isSafeName(name) || !isFileOrFolder(*zip, index)) return false;
    // Folder entries carry no content, and the sink learns of folders only through the names of
    // the files in them.
    if (std::string_view(name).ends_with('/')) continue;
    const auto content = readEntry(*zip, index, allowance);
    if (!content || !sink(name, *content)) return false;
  }
  return true;
}

}  // namespace vorla::host
