#include "engine/render/device/Page.h"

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

}  // namespace vorla
