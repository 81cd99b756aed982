// The documents of an update: the version reply, the version file, the sync list and the manifest.

#include "app/views/update/ClientVersionReply.h"
#include "engine/core/encoding/Json.h"
#include "fuzz/support/Fuzzing.h"
#include "host/update/UpdateFormat.h"

namespace vorla::test {
namespace {

// The limit holds for the sum of the files. Each size is compared with the room that is left, so
// no total is built up that could overflow.
void checkFiles(const std::vector<host::UpdateFile>& files) {
  std::int64_t room = host::MAX_UPDATE_BYTES;
  for (const host::UpdateFile& file : files) {
    check(staysInside(file.path), "a listed file stays in the store");
    check(file.size >= 0 && file.size <= room, "an update is bounded");
    room -= file.size;
    // The list's address has a slash in its query, so cutting at the last slash of all would give
    // the wrong folder.
    const std::string address = host::addressBeside("http://host/pack/list?a=/b", file.path);
    check(address.starts_with("http://host/pack/") && address.find_first_of("?#") == address.npos,
          "a listed file lies beside its list");
  }
}

}  // namespace

// Every reader gets the same input and may turn it down, so checks apply only to what was
// accepted. Input that is no JSON still reaches the version reply's decoder, as an empty value.
void fuzz(std::string_view input) {
  if (const auto files = host::readSyncList(input)) checkFiles(*files);
  if (const auto manifest = host::readManifest(input)) checkFiles(manifest->files);
  if (const auto file = host::readVersionFile(input)) {
    check(!host::isNewerVersion(file->version, file->version), "no version is newer than itself");
  }
  const auto reply = ClientVersionReply::Decode(Json::parse(input).value_or(Json()));
  check(!reply.port || (*reply.port > 0 && *reply.port <= UINT16_MAX), "a port can be used");
}

}  // namespace vorla::test
