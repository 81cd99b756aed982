/*
 * Opens the baked resources of all modules at once, so that a layout can be loaded without its
 * module. The search paths are added first, because the sheets are then found and read through
 * them.
 */
#include "support/engine/AllResources.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/picture/PictureCache.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

namespace fs = std::filesystem;

/// The hall's folders, searched first, and their order among themselves.
constexpr std::string_view HALL_FOLDERS[] = {"share", "login", "hall"};

/// Folders inside a game's folder that are searched too.
constexpr std::string_view NESTED_FOLDERS[] = {"ddz/backgrounds"};

/// The hall's folders, then each game's, whichever games there are, then the whole.
std::vector<std::string> SearchedFolders(const std::string& res) {
  std::vector<std::string> games;
  for (const auto& entry : fs::directory_iterator(res)) {
    const std::string name = entry.path().filename().string();
    // Whatever is not a hall folder counts as a game, so a new game needs no entry here.
    if (entry.is_directory() && std::ranges::find(HALL_FOLDERS, name) == std::end(HALL_FOLDERS)) {
      games.push_back(name);
    }
  }
  // Directory iteration has no fixed order; sorting makes the search order the same everywhere.
  std::ranges::sort(games);
  std::vector<std::string> folders(std::begin(HALL_FOLDERS), std::end(HALL_FOLDERS));
  for (const std::string& game : games) {
    folders.push_back(game);
    for (const std::string_view nested : NESTED_FOLDERS) {
      // "ddz/backgrounds" starts with "ddz/" and so comes right after "ddz". The slash keeps a
      // folder named "dd" from matching.
      if (nested.starts_with(game + '/')) folders.emplace_back(nested);
    }
  }
  // The empty name stands for the resource folder itself, which comes last.
  folders.emplace_back();
  return folders;
}

/// Particle effects have the same extension.
bool isSheet(const std::string& name) {
  // A file that cannot be read counts as no sheet.
  return G_Files->read(name).value_or("").find("\"frames\"") != std::string::npos;
}

}  // namespace

std::vector<std::string> filesBelow(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  // Iterating over a missing folder would throw; here it just yields no names.
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The extension is compared with its dot, as in ".plist".
    if (entry.path().extension() == extension) {
      names.push_back(entry.path().lexically_relative(folder));
    }
  }
  std::ranges::sort(names);
  return names;
}

void openAllResources() {
  const std::string res = buildFolder() + "/res";
  for (const std::string& folder : SearchedFolders(res)) {
    G_Files->addSearchPath(folder.empty() ? res : res + '/' + folder);
  }
  for (const auto& name : filesBelow(buildFolder() + "/res", ".plist")) {
    if (isSheet(name)) G_Pictures->addSheet(name);
  }
}

}  // namespace vorla::test
