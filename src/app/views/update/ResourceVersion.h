#pragma once

#include <string>
#include <string_view>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// A short dotted number, such as "2.3.0".
bool IsResourceVersion(std::string_view text);

/// The version of the last resource update, or else the built-in one. A stored text that is no
/// version is dropped.
std::string InstalledResourceVersion();
void StoreResourceVersion(const std::string& version);

/// What every request to the update server says of this installation.
Json InstallationParameters();

}  // namespace vorla
