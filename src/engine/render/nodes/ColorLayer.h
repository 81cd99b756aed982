#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace vorla {

/// A rectangle in the node's colour and opacity. Anchored at its bottom-left corner.
class ColorLayer : public Node {
public:
  /// Without a size it measures as the design surface does, and covers the whole window.
  explicit ColorLayer(Color color = BLACK, int opacity = OPAQUE, std::optional<Size> size = {});

  /// Paints the whole window, wherever the node is and whatever its size.
  void setCoversWindow(bool covers);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  bool _coversWindow;
};

}  // namespace vorla
