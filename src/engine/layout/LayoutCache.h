#pragma once

#include <map>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/layout/source/SourceFiles.h"

namespace vorla {

/// Reads and expands each layout once.
class LayoutCache {
public:
  const Element& expanded(std::string_view name);

  /// For when files have changed, as after an update.
  void clear();

private:
  SourceFiles _files;
  std::map<const SourceFile*, Element> _layouts;
};

inline Global<LayoutCache> G_Layouts{"G_Layouts"};

}  // namespace vorla
