#pragma once

#include <string_view>

#include "engine/scene/Director.h"

namespace vorla::ddz {

struct PopupOptions {
  std::string_view name;  ///< for `dismissPopupByName`
  Vec2 position = DESIGN_RESOLUTION.center();
  bool topmost = false;    ///< stays above ordinary popups, and keeps the keys from them
  bool nooverlay = false;  ///< does not dim the table
  bool swallow = false;    ///< lets touches through to the table
};

}  // namespace vorla::ddz
