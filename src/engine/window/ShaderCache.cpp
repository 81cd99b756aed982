#include "engine/window/ShaderCache.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace vorla {
namespace {

/// Where the driver looks for its shader cache: the newer name, and the older that it still reads.
constexpr std::array CACHE_VARIABLES{"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

void PointShaderCacheAt(const std::string& folder) {
  if (folder.empty()) return;
  for (const char* variable : CACHE_VARIABLES) {
    if (IsSet(variable)) return;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    logWarning("cannot make the cache folder {}: {}", folder, error.message());
    return;
  }
  for (const char* variable : CACHE_VARIABLES) {
    setenv(variable, folder.c_str(), 1);
  }
}

}  // namespace vorla
