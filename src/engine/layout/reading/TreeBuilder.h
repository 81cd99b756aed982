#pragma once

#include "engine/layout/source/Element.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The nodes and the timeline of an expanded layout.
Owned<Node> buildTree(const Element& layout);

}  // namespace vorla
