#include "engine/layout/Layout.h"

#include <fmt/format.h>

#include "engine/layout/LayoutCache.h"
#include "engine/layout/reading/TreeBuilder.h"

namespace vorla {

Owned<Node> loadLayout(std::string_view name) {
  try {
    return buildTree(G_Layouts->expanded(name));
  } catch (const Fault& fault) {
    // The place may lie in a shared definition, which alone would not say who used it.
    throw Fault(fmt::format("{} (loading \"{}\")", fault.what(), name));
  }
}

}  // namespace vorla
