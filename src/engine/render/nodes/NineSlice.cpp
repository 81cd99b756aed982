/*
 * Draws a picture as three rows of three slices, so that the corners keep their size while the
 * edges stretch along one axis and the middle along both. Each axis is cut twice by the same
 * function, once over the picture's area and once over the node's box, and drawing pairs the
 * slices by column and row.
 */
#include "engine/render/nodes/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Canvas.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla {
namespace {

constexpr std::size_t SLICES = 3;

/// Where the slices begin and end along one axis.
using Cuts = std::array<float, SLICES + 1>;

/// The borders shrink when there is no room for both.
Cuts cutsOf(float start, float length, float first, float last) {
  // Borders of 30 and 10 in a length of 20 are squeezed by 0.5 to 15 and 5. The inner cuts then
  // meet at 15, and the middle slice is empty rather than negative.
  const float squeeze = first + last > length ? length / (first + last) : 1;
  return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

Rect sliceOf(const Cuts& across, const Cuts& up, std::size_t column, std::size_t row) {
  return {{across[column], up[row]}, {across[column + 1] - across[column], up[row + 1] - up[row]}};
}

Insets thirdsOf(Size size) {
  const float side = size.width / SLICES;
  const float end = size.height / SLICES;
  return {side, end, side, end};
}

}  // namespace

NineSlice::NineSlice(std::string_view picture, std::optional<Insets> insets) : _insets(insets) {
  setAnchor(ANCHOR_CENTER);
  setPicture(picture);
}

void NineSlice::setPicture(std::string_view picture) {
  // The same name is looked up again as long as its frame is empty.
  if (picture == _pictureName && _frame) return;
  _pictureName = picture;
  _frame = G_Pictures->frame(picture);
  if (size() == Size{}) setSize(_frame.size());
  markDirty();
}

void NineSlice::setInsets(Insets insets) {
  change(_insets, std::optional(insets));
}

void NineSlice::draw(Canvas& canvas, const Paint& paint) {
  const Rect box{{}, size()};
  if (!_frame || box.empty() || !canvas.isInView(box, paint)) return;
  const Rect& area = _frame.area;
  const Insets insets = _insets.value_or(thirdsOf(_frame.size()));
  const float density = _frame.density;
  // Insets are multiplied by the density to match the picture's area: 10 at a density of 2 cuts 20
  // into it. The node's own cuts below use them as they are.
  const Cuts sourceAcross =
      cutsOf(area.left(), area.size.width, insets.left * density, insets.right * density);
  // The bottom inset comes first, as these cuts run upwards.
  const Cuts sourceUp =
      cutsOf(area.bottom(), area.size.height, insets.bottom * density, insets.top * density);
  const Cuts across = cutsOf(0, box.size.width, insets.left, insets.right);
  const Cuts up = cutsOf(0, box.size.height, insets.bottom, insets.top);

  Frame slice = _frame;
  for (std::size_t row = 0; row < SLICES; ++row) {
    for (std::size_t column = 0; column < SLICES; ++column) {
      slice.area = sliceOf(sourceAcross, sourceUp, column, row);
      canvas.draw(slice, sliceOf(across, up, column, row), paint);
    }
  }
}

}  // namespace vorla
