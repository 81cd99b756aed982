#pragma once

#include "engine/core/Geometry.h"

namespace vorla {

/// How a node shows once its ancestors have had their say.
struct Paint {
  Transform transform;  ///< from the node's own space to the world
  Color color;
  int opacity = OPAQUE;
};

}  // namespace vorla
