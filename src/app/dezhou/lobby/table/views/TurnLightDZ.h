#pragma once

#include "engine/scene/Node.h"

namespace vorla::dz {

/// Draws the turn light into `holder`, which is placed, turned, stretched and faded as the light
/// is. Only its beam is drawn, which fills little more than half of its picture; turned, its
/// bounds are smaller than those of the picture.
void FillTurnLight(Node& holder);

}  // namespace vorla::dz
