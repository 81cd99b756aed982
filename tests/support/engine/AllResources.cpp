#include "support/engine/AllResources.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/picture/PictureCache.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDERS[] = {"/share",  "/login",  "/hall",      "/ddz", "/ddz/backgrounds",
                                   "/dezhou", "/niuniu", "/minigames", ""};

/// Particle effects have the same extension.
bool isSheet(const std::string& name) {
  return G_Files->read(name).value_or("").find("\"frames\"") != std::string::npos;
}

}  // namespace

std::vector<std::string> filesBelow(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) {
      names.push_back(entry.path().lexically_relative(folder));
    }
  }
  std::ranges::sort(names);
  return names;
}

void openAllResources() {
  for (const char* folder : FOLDERS) {
    G_Files->addSearchPath(buildFolder() + "/res" + folder);
  }
  for (const auto& name : filesBelow(buildFolder() + "/res", ".plist")) {
    if (isSheet(name)) G_Pictures->addSheet(name);
  }
}

}  // namespace vorla::test
