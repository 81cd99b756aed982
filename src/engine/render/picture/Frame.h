#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace vorla {

class Picture;

/// A rectangle of a picture, or nothing at all.
struct Frame {
  std::shared_ptr<Picture> picture;
  Rect area;          ///< in the picture's pixels, from its bottom-left corner
  float density = 1;  ///< pixels to one design unit

  static Frame whole(std::shared_ptr<Picture> picture);

  explicit operator bool() const { return picture != nullptr; }
  Size size() const { return {area.size.width / density, area.size.height / density}; }
};

}  // namespace vorla
