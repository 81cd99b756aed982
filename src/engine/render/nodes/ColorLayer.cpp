/*
 * Fills either the canvas's visible rectangle or its own size with one colour. Built without a
 * size, it does the former.
 */
#include "engine/render/nodes/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace vorla {

ColorLayer::ColorLayer(Color color, int opacity, std::optional<Size> size) : _coversWindow(!size) {
  setColor(color);
  setOpacity(opacity);
  setSize(size.value_or(DESIGN_RESOLUTION));
}

void ColorLayer::setCoversWindow(bool covers) {
  change(_coversWindow, covers);
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint) {
  if (_coversWindow) {
    // Only colour and opacity are taken from the paint; its first member stays at the default.
    canvas.fill(canvas.visibleRect(), {{}, paint.color, paint.opacity});
  } else {
    canvas.fill({{}, size()}, paint);
  }
}

}  // namespace vorla
