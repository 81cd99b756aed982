#pragma once

#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// The version of the last resource update, or else the built-in one.
std::string InstalledResourceVersion();
void StoreResourceVersion(const std::string& version);

/// What every request to the update server says of this installation.
Json InstallationParameters();

}  // namespace vorla
