#pragma once

#include <string>

namespace vorla {

/// Has the graphics driver keep the shaders that it compiles in `folder`, the program's own cache,
/// rather than in a folder of the account's home that the program does not own. It acts before a
/// window opens, and leaves alone a folder that the user has chosen, and an empty `folder`.
void PointShaderCacheAt(const std::string& folder);

}  // namespace vorla
