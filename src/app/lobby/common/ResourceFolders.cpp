#include "app/lobby/common/ResourceFolders.h"

#include <array>

#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

/// Their files are found by their bare names.
constexpr std::array FEATURE_FOLDERS{"res/share", "res/login", "res/hall", "res/ddz",
                                     "res/ddz/backgrounds"};

void PutInFront(std::string_view folder) {
  G_Files->addSearchPath(folder, FileSystem::Place::Front);
}

}  // namespace

std::string UpdateStorePath() {
  return G_Files->writablePath("update/hall_manifest");
}

void BuildSearchPath() {
  PutInFront("src");
  PutInFront(".");

  const std::string store = UpdateStorePath();
  PutInFront(store + "/res");
  PutInFront(store + "/src");
  PutInFront(store);
  PutInFront(G_Files->writablePath("update"));

  G_Files->addSearchPath(G_Files->writablePath("urlpng"));
  for (const char* folder : FEATURE_FOLDERS) {
    PutInFront(store + '/' + folder);
    G_Files->addSearchPath(folder);
  }
}

}  // namespace vorla
