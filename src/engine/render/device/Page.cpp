/*
 * Creates a texture on the device, fills parts of it and destroys it at the end. The plain upload
 * passes straight through, while the bordered one is made of five uploads, which read the bitmap
 * in place but for its side columns.
 */
#include "engine/render/device/Page.h"

#include <algorithm>
#include <vector>

namespace vorla {

Page::Page(std::shared_ptr<Device> device, int width, int height)
    : _device(std::move(device)),
      _handle(_device->createPage(width, height)),
      _size{static_cast<float>(width), static_cast<float>(height)} {}

Page::~Page() {
  _device->destroyPage(_handle);
}

void Page::upload(const PixelRect& slot, const Bitmap& bitmap) {
  _device->upload(_handle, slot, bitmap);
}

// The slot must be two pixels wider and higher than the bitmap, as only its x and y are read here.
void Page::uploadWithBorder(const PixelRect& slot, const Bitmap& bitmap) {
  const int width = bitmap.width();
  const int height = bitmap.height();
  if (width == 0 || height == 0) return;
  const int pitch = bitmap.pitch();
  _device->upload(_handle, {slot.x + 1, slot.y + 1, width, height}, bitmap.data(), pitch);
  _device->upload(_handle, {slot.x + 1, slot.y, width, 1}, bitmap.data(), pitch);
  _device->upload(_handle, {slot.x + 1, slot.y + height + 1, width, 1},
                  bitmap.data() + std::ptrdiff_t{width} * (height - 1), pitch);
  // The sides, each with its two corners.
  std::vector<Pixel> side(static_cast<std::size_t>(height) + 2);
  for (const bool right : {false, true}) {
    const int column = right ? width - 1 : 0;
    for (std::size_t row = 0; row < side.size(); ++row) {
      // With a height of 3, the rows read are 0, 0, 1, 2, 2: the clamp repeats the end rows into
      // the corners.
      side[row] = bitmap.at(column, std::clamp(static_cast<int>(row) - 1, 0, height - 1));
    }
    const int x = right ? slot.x + width + 1 : slot.x;
    _device->upload(_handle, {x, slot.y, 1, height + 2}, side.data(), sizeof(Pixel));
  }
}

}  // namespace vorla
