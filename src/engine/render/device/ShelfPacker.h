#pragma once

#include <optional>
#include <vector>

#include "engine/render/damage/PixelRect.h"

namespace vorla {

/// Hands out rectangles of a square, in rows of similar height, and takes them back.
class ShelfPacker {
public:
  explicit ShelfPacker(int side);

  std::optional<PixelRect> take(int width, int height);
  void giveBack(const PixelRect& slot);

private:
  struct Shelf {
    int y = 0;
    int height = 0;
    std::vector<PixelRect> slots;  ///< from left to right
  };

  std::optional<PixelRect> takeFrom(Shelf& shelf, int width, int height) const;
  std::optional<PixelRect> takeFromShelvesUpTo(int tallest, int width, int height);
  Shelf* openShelf(int height);

  int _side;
  std::vector<Shelf> _shelves;  ///< from top to bottom; none is empty
};

}  // namespace vorla
