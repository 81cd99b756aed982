/*
 * Parses JSON version files, sync lists and manifests, compares dotted versions and builds the
 * addresses of listed files. Sync lists and manifests share one reader for their entries, which
 * rejects the whole list at the first bad entry, so callers never get a partial one. Text that
 * cannot be parsed is treated as an empty document, which then lacks the required fields.
 */
#include "host/update/UpdateFormat.h"

#include "engine/core/Text.h"
#include "engine/core/encoding/Json.h"
#include "engine/net/Url.h"
#include "engine/storage/FileSystem.h"

namespace vorla::host {
namespace {

constexpr std::size_t SHA256_DIGITS = 64;

Json documentOf(std::string_view text) {
  return Json::parse(text).value_or(Json());
}

// A missing size reads as -1 and is rejected, while a size of 0 is allowed.
std::optional<UpdateFile> readEntry(const Json& entry) {
  const UpdateFile file{.path = entry["path"].textOr(),
                        .size = entry["size"].integerOr(-1),
                        .sha256 = entry["sha256"].textOr(),
                        .isArchive = entry["archive"].flag()};
  if (!isSafeName(file.path) || file.size < 0 || file.sha256.size() != SHA256_DIGITS) return {};
  return file;
}

std::optional<std::vector<UpdateFile>> readEntries(const Json& entries) {
  if (!entries.isArray()) return {};
  std::vector<UpdateFile> files;
  // Subtracting from what is left, instead of adding up, keeps huge sizes from overflowing. With a
  // limit of 100, entries of 60 and 50 fail, as 50 exceeds the remaining 40.
  std::int64_t allowance = MAX_UPDATE_BYTES;
  for (const Json& entry : entries.items()) {
    const auto file = readEntry(entry);
    if (!file || file->size > allowance) return {};
    allowance -= file->size;
    files.push_back(*file);
  }
  return files;
}

// Trailing zeros are dropped so that 1.2 and 1.2.0 are equal. A part that is not a number counts
// as 0.
std::vector<std::int64_t> numbersOf(std::string_view version) {
  std::vector<std::int64_t> numbers;
  for (const std::string& part : split(version, '.')) {
    numbers.push_back(parseInteger(part).value_or(0));
  }
  while (!numbers.empty() && numbers.back() == 0) {
    numbers.pop_back();
  }
  return numbers;
}

}  // namespace

std::optional<VersionFile> readVersionFile(std::string_view text) {
  const Json document = documentOf(text);
  const auto version = document["version"].text();
  if (!version) return {};
  // Without a `minCoreVersion` the requirement is 0.
  return VersionFile{*version, document["minCoreVersion"].smallIntegerOr(0)};
}

std::optional<std::vector<UpdateFile>> readSyncList(std::string_view text) {
  return readEntries(documentOf(text)["files"]);
}

std::optional<Manifest> readManifest(std::string_view text) {
  const Json document = documentOf(text);
  const auto version = document["version"].text();
  const auto versionUrl = document["versionUrl"].text();
  const auto manifestUrl = document["manifestUrl"].text();
  const auto files = readEntries(document["files"]);
  if (!version || !versionUrl || !manifestUrl || !files) return {};
  return Manifest{*version, *versionUrl, *manifestUrl, *files};
}

// Vectors compare number by number, so 1.10 is newer than 1.9, and 1.2.1 than 1.2. Equal versions
// are not newer.
bool isNewerVersion(std::string_view version, std::string_view than) {
  return numbersOf(version) > numbersOf(than);
}

// A list at `base/v2/list.json?k=1` and the path `img/a b.png` give `base/v2/img/a%20b.png`. Each
// step is encoded by itself, so the slashes between them survive.
std::string addressBeside(std::string_view listUrl, std::string_view path) {
  const std::string_view withoutQuery = listUrl.substr(0, listUrl.find('?'));
  std::string address(withoutQuery.substr(0, withoutQuery.rfind('/')));
  for (const std::string& step : split(path, '/')) {
    address += '/' + percentEncode(step);
  }
  return address;
}

}  // namespace vorla::host
