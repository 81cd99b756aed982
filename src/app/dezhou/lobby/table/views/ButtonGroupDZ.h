#pragma once

#include "engine/scene/Node.h"

namespace vorla::dz {

/// Lines up the shown words and amounts of a button's group, 5 px apart and centred on the
/// group's place; a group wider than `room` ends at the right edge of that room instead.
void LayOutGroup(Node& group, float room);

}  // namespace vorla::dz
