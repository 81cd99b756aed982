#pragma once

#include "engine/layout/reading/Attributes.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Reads an element's visibility, colour, opacity and zoom. Where these or its image depend on a
/// state, the node follows the nearest widget, itself or an ancestor, while it is on the scene.
void readStateLook(Node& node, Attributes& attributes);

}  // namespace vorla
