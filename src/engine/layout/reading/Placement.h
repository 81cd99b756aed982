#pragma once

#include "engine/layout/reading/Attributes.h"
#include "engine/scene/Node.h"

namespace vorla {

Vec2 readAnchor(Attributes& attributes);

/// Reads what every element has but its size and looks. `room` is the size of its parent.
void readPlacement(Node& node, Attributes& attributes, Size room);

}  // namespace vorla
