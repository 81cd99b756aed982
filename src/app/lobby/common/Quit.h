#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// Ends the app in a moment, which lets a last message and a last click go out. The delay is an
/// action of `owner`.
void StartQuitSequence(Node& owner);

}  // namespace vorla
