/*
 * Wraps each popup in an overlay, keeps the overlays in `_popups` from the bottom up, and numbers
 * their drawing order afresh from that list at each opening.
 */
#include "app/doudizhu/components/PopupManager.h"

#include <algorithm>

#include "app/doudizhu/components/PopupOverlay.h"
#include "app/doudizhu/configs/AppConfig.h"

namespace vorla::ddz {

void PopupManager::open(Owned<Node> popup, const PopupOptions& options) {
  auto overlay = create<PopupOverlay>(options);
  popup->setPosition(options.position);
  overlay->addChild(std::move(popup));

  // Handles of popups that are gone must be dropped first, as `isTopmost` dereferences each one.
  std::erase_if(_popups, [](const auto& open) { return !open; });
  const auto isTopmost = [](const auto& open) { return open->isTopmost(); };
  _popups.emplace(std::ranges::upper_bound(_popups, options.topmost, {}, isTopmost), *overlay);
  // Two ordinary popups and a topmost one have 100, 101 and 102; one more ordinary popup gets 102
  // and moves the topmost to 103.
  for (int zOrder = AppConfig::PopupStartZOrder; const auto& open : _popups) {
    open->setZOrder(zOrder++);
  }
  (_stage ? *_stage : *parent()).addChild(std::move(overlay));
}

void PopupManager::dismissPopupByName(std::string_view name) {
  for (const auto& popup : std::vector(_popups)) {
    if (popup && popup->name() == name) popup->removeFromParent();
  }
}

void PopupManager::dismissAllPopup() {
  // The list is emptied before the removals, so that a change to `_popups` meanwhile cannot
  // disturb the loop.
  for (const auto& popup : std::exchange(_popups, {})) {
    removeIfPresent(popup);
  }
}

}  // namespace vorla::ddz
