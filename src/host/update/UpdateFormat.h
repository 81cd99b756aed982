#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The documents of an update, as docs/updates.md describes them. Each reader gives nothing for a
/// document that is malformed or unsafe in any part.
namespace vorla::host {

/// What one update may download in all, and what its archives may unpack to.
inline constexpr std::int64_t MAX_UPDATE_BYTES = 512 << 20;

struct VersionFile {
  std::string version;
  int minCoreVersion = 0;
};

struct UpdateFile {
  std::string path;  ///< below the list's address and, unless it is an archive, below the store
  std::int64_t size = 0;
  std::string sha256;
  bool isArchive = false;

  bool operator==(const UpdateFile&) const = default;
};

struct Manifest {
  std::string version;
  std::string versionUrl;
  std::string manifestUrl;
  std::vector<UpdateFile> files;
};

std::optional<VersionFile> readVersionFile(std::string_view text);
std::optional<std::vector<UpdateFile>> readSyncList(std::string_view text);
std::optional<Manifest> readManifest(std::string_view text);

/// Versions are numbers joined by dots, compared one by one.
bool isNewerVersion(std::string_view version, std::string_view than);

/// The address of a file that the list at `listUrl` names.
std::string addressBeside(std::string_view listUrl, std::string_view path);

}  // namespace vorla::host
