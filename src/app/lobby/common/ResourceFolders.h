#pragma once

#include <span>
#include <string>

namespace vorla {

/// The writable folder that receives resource updates and game packs.
std::string UpdateStorePath();

/// Orders the search path so that whatever an update wrote is found before the built-in file. The
/// games' folders are searched after the hall's.
void BuildSearchPath(std::span<const std::string> gameFolders);

}  // namespace vorla
