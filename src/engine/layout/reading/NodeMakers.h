#pragma once

#include "engine/layout/reading/Attributes.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Makes the node that an element's tag stands for, from its size and the attributes that only this
/// kind has. `room` is the size of its parent.
Owned<Node> makeNode(Attributes& attributes, Size room);

}  // namespace vorla
