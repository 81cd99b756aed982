/*
 * Builds the file search order, mostly by insertion at the front, where a later folder overtakes
 * an earlier one.
 */
#include "app/lobby/common/ResourceFolders.h"

#include <algorithm>
#include <array>

#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

/// Their files are found by their bare names.
constexpr std::array FEATURE_FOLDERS{"res/share", "res/login", "res/hall"};

void PutInFront(std::string_view folder) {
  G_Files->addSearchPath(folder, FileSystem::Place::Front);
}

}  // namespace

std::string UpdateStorePath() {
  return G_Files->writablePath("update/hall_manifest");
}

void BuildSearchPath(std::span<const std::string> gameFolders) {
  PutInFront("src");
  PutInFront(".");

  // The update's folders go in after "src" and "."; the other way round, a built-in file would
  // hide its update.
  const std::string store = UpdateStorePath();
  PutInFront(store + "/res");
  PutInFront(store + "/src");
  PutInFront(store);
  PutInFront(G_Files->writablePath("update"));

  G_Files->addSearchPath(G_Files->writablePath("urlpng"));
  // One call adds two places: "res/hall" inside the store at the front, and the built-in
  // "res/hall" at the end.
  const auto add = [&store](std::string_view folder) {
    PutInFront(store + '/' + std::string(folder));
    G_Files->addSearchPath(folder);
  };
  std::ranges::for_each(FEATURE_FOLDERS, add);
  std::ranges::for_each(gameFolders, add);
}

}  // namespace vorla
