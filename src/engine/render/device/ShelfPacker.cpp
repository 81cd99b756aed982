/*
 * Packs rectangles into a square by first fit, on shelves sorted by y with slots sorted by x. Both
 * searches walk the gaps between neighbours, so insertion must keep that order.
 */
#include "engine/render/device/ShelfPacker.h"

#include <algorithm>

namespace vorla {
namespace {

constexpr int HEIGHT_STEP = 16;

}  // namespace

ShelfPacker::ShelfPacker(int side) : _side(side) {}

std::optional<PixelRect> ShelfPacker::take(int width, int height) {
  if (width > _side) return {};
  // A height of 50 opens a shelf of 64, after shelves of 50 to 96 have been tried. Taller ones
  // come last, when no new shelf fits, so that low slots don't waste them.
  const int shelfHeight = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
  if (const auto snug = takeFromShelvesUpTo(shelfHeight * 3 / 2, width, height)) return snug;
  if (Shelf* shelf = openShelf(shelfHeight)) return takeFrom(*shelf, width, height);
  return takeFromShelvesUpTo(_side, width, height);
}

// The slot must be as `take` returned it, since its y finds the shelf. Dropping an emptied shelf
// frees its strip for one of another height.
void ShelfPacker::giveBack(const PixelRect& slot) {
  const auto shelf = std::ranges::find(_shelves, slot.y, &Shelf::y);
  std::erase(shelf->slots, slot);
  if (shelf->slots.empty()) _shelves.erase(shelf);
}

std::optional<PixelRect> ShelfPacker::takeFrom(Shelf& shelf, int width, int height) const {
  int x = 0;
  auto next = shelf.slots.begin();
  for (; next != shelf.slots.end() && next->x - x < width; ++next) {
    x = next->x + next->width;
  }
  if (x + width > _side) return {};
  return *shelf.slots.insert(next, {x, shelf.y, width, height});
}

std::optional<PixelRect> ShelfPacker::takeFromShelvesUpTo(int tallest, int width, int height) {
  for (Shelf& shelf : _shelves) {
    if (shelf.height < height || shelf.height > tallest) continue;
    if (const auto slot = takeFrom(shelf, width, height)) return slot;
  }
  return {};
}

ShelfPacker::Shelf* ShelfPacker::openShelf(int height) {
  int y = 0;
  auto next = _shelves.begin();
  for (; next != _shelves.end() && next->y - y < height; ++next) {
    y = next->y + next->height;
  }
  if (y + height > _side) return nullptr;
  // The pointer holds only until `_shelves` next changes.
  return &*_shelves.insert(next, {y, height});
}

}  // namespace vorla
