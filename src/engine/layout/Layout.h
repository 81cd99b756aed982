#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace vorla {

/// Builds the nodes of a layout, as docs/layouts.md describes. A layout with keyframes carries its
/// `Timeline`. A missing or broken layout is a fault that names the file and line.
Owned<Node> loadLayout(std::string_view name);

}  // namespace vorla
