#pragma once

#include <string_view>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace vorla::dz {

/// Draws a glowing ring round a seat into `holder`, which is placed, scaled and faded as a sprite
/// of `picture` would be: the seat that is chosen, or a winner's. Only the ring's band is drawn,
/// which fills three quarters of its picture: its middle and corners are clear.
void FillSeatRing(Node& holder, std::string_view picture, Blend blend = Blend::Normal);

/// A holder of the picture's size, anchored at its centre as a sprite is, that shows the ring.
Owned<Node> CreateSeatRing(std::string_view picture, Blend blend = Blend::Normal);

}  // namespace vorla::dz
