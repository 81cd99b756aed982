#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla {

/// A label's colour is that of its letters, which leaves their outline alone.
void setColorOf(Node& node, Color color);

/// Whether the node is a sprite or a nine-slice, which are what `setImageOf` works on.
bool showsImage(const Node& node);
void setImageOf(Node& node, const std::string& image);

}  // namespace vorla
