#include "engine/layout/LayoutCache.h"

#include "engine/layout/source/Expansion.h"

namespace vorla {

const Element& LayoutCache::expanded(std::string_view name) {
  const auto& file = _files.open(name, name);
  if (const auto known = _layouts.find(&file); known != _layouts.end()) return known->second;
  return _layouts.emplace(&file, expandLayout(_files, file)).first->second;
}

void LayoutCache::clear() {
  _layouts.clear();
  _files.clear();
}

}  // namespace vorla
