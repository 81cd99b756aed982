#include "support/UpdateSite.h"

#include <zip.h>

#include "engine/core/encoding/Digest.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/Folders.h"

namespace vorla::test {

std::string makeZip(const std::vector<ZipEntry>& entries) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/made.zip";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content, type] : entries) {
    // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close(), so
    // the entries must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const auto index = static_cast<zip_uint64_t>(zip_file_add(zip, name.c_str(), source, 0));
    // Unix keeps the file type and permissions in the upper 16 bits; a regular file becomes
    // 0100000 | 0400 = 0100400 before the shift.
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (type | S_IRUSR) << 16);
  }
  zip_close(zip);
  return readFile(path).value();
}

UpdateSite::UpdateSite(WebPeer& web, std::string folder, const std::string& version)
    : _web(web), _folder(std::move(folder)) {
  _web.answerJson(_folder + "/version.json", Json::object({{"version", version}}));
}

void UpdateSite::add(const std::string& path, const std::string& bytes) {
  _files.push(Json::object({{"path", path},
                            {"size", bytes.size()},
                            {"sha256", sha256(bytes)},
                            {"archive", path.ends_with(".zip")}}));
  _web.answer(_folder + '/' + path, {.body = bytes});
  // The whole list is served anew after each addition, so it matches the files added so far.
  _web.answerJson(_folder + "/files.json", Json::object({{"files", _files}}));
}

}  // namespace vorla::test
