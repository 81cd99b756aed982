/*
 * Sets up the layer from the popup's options; with `nooverlay` it does not dim but still takes
 * touches, unless `swallow` is set too.
 */
#include "app/doudizhu/components/PopupOverlay.h"

namespace vorla::ddz {

PopupOverlay::PopupOverlay(const PopupOptions& options)
    : ColorLayer(BLACK, options.nooverlay ? 0 : TABLE_DIMMING),
      _topmost(options.topmost),
      _letsTouchesThrough(options.swallow),
      _dims(!options.nooverlay) {
  setName(std::string(options.name));
}

void PopupOverlay::OnCreate() {
  if (!_letsTouchesThrough) onTouch({.began = [](const Touch&) { return true; }});
}

}  // namespace vorla::ddz
