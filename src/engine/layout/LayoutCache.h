#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/events/Subscription.h"
#include "engine/layout/source/SourceFiles.h"

namespace vorla {

/// Reads and expands each layout once.
class LayoutCache {
public:
  const Element& expanded(std::string_view name);

  /// Reads and expands these ahead, one in each frame that uses no layout otherwise, and looks up
  /// their pictures' files and their letters, so that the box or screen that builds them later
  /// does not. For what is likely to open soon, since a layout
  /// once read stays. A broken one is a fault of the frame that reads it.
  void prepare(const std::vector<std::string_view>& names);

  /// Whether the layout has been read and expanded.
  bool isRead(std::string_view name) const;

  /// For when files have changed, as after an update.
  void clear();

private:
  const Element& expand(std::string_view name);
  void prepareNext();

  SourceFiles _files;
  std::map<const SourceFile*, Element> _layouts;
  std::deque<std::string> _preparing;
  Subscription _preparingEachFrame;
  bool _usedSinceLastLook = false;
};

inline Global<LayoutCache> G_Layouts{"G_Layouts"};

}  // namespace vorla
