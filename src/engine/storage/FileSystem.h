#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"

namespace vorla {

/// True if the name cannot lead out of the folder that it is joined to: it is not empty or
/// absolute, and has no ".." step, backslash or zero byte.
bool isSafeName(std::string_view name);

/// These take whole paths. A write makes the missing folders; see `AtomicFile` for the rest.
std::optional<std::string> readFile(const std::string& path);
[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes);

/// A file of the player's own, read whole: no link at its last step is followed, and nothing but a
/// plain file of at most `mostBytes` is read.
struct OwnFile {
  enum class State { Read, Missing, Refused };
  State state = State::Missing;
  std::string bytes;
  std::string refusal;  ///< why it was refused
};
OwnFile readOwnFile(const std::string& path, std::size_t mostBytes);

/// Finds resources by name along an ordered search path, and keeps the writable folder.
class FileSystem {
public:
  enum class Place { Front, Back };

  /// The search path starts as the "res" folder of `resourceFolder`.
  FileSystem(std::string resourceFolder, std::string writableFolder);

  const std::string& writableFolder() const { return _writableFolder; }

  /// The whole path of a name in the writable folder. An unsafe name is a fault.
  std::string writablePath(std::string_view name) const;

  /// Replaces a file of the writable folder atomically.
  [[nodiscard]] bool write(std::string_view name, std::string_view bytes);

  /// A relative folder counts from the resource folder, and need not exist yet. One that is
  /// already on the path moves. A ".." step or a backslash is a fault.
  void addSearchPath(std::string_view folder, Place place = Place::Back);
  const std::vector<std::string>& searchPaths() const { return _searchPaths; }

  /// The whole path of the first file of that name. An unsafe name is never found.
  std::optional<std::string> find(std::string_view name) const;
  bool exists(std::string_view name) const { return find(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;

  /// Lookups are remembered, misses too: call this after changing files below a search path.
  void forgetLookups() { _lookups.clear(); }

private:
  std::optional<std::string> search(std::string_view name) const;

  std::string _resourceFolder;
  std::string _writableFolder;
  std::vector<std::string> _searchPaths;
  mutable std::map<std::string, std::optional<std::string>, std::less<>> _lookups;
};

inline Global<FileSystem> G_Files{"G_Files"};

}  // namespace vorla
