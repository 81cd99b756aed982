#pragma once

#include "app/doudizhu/components/PopupOptions.h"
#include "engine/render/nodes/ColorLayer.h"

namespace vorla::ddz {

inline constexpr int TABLE_DIMMING = 110;

/// Lies under a popup, over the whole window, and keeps touches from the table.
class PopupOverlay : public ColorLayer {
public:
  explicit PopupOverlay(const PopupOptions& options);

  bool isTopmost() const { return _topmost; }

  /// Neither dims the table nor keeps touches from it.
  bool leavesTableInSight() const { return _letsTouchesThrough || !_dims; }

protected:
  void OnCreate() override;

private:
  bool _topmost;
  bool _letsTouchesThrough;
  bool _dims;
};

}  // namespace vorla::ddz
