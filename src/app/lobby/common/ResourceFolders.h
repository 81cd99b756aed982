#pragma once

#include <string>

namespace vorla {

/// The writable folder that receives resource updates and game packs.
std::string UpdateStorePath();

/// Orders the search path so that whatever an update wrote is found before the built-in file.
void BuildSearchPath();

}  // namespace vorla
