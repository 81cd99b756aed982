#pragma once

#include <memory>

#include "engine/render/damage/PixelRect.h"
#include "engine/render/device/Device.h"

namespace vorla {

/// One texture of the graphics card. It keeps its device alive, so the order of ending is free.
class Page {
public:
  Page(std::shared_ptr<Device> device, int width, int height);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page();

  void upload(const PixelRect& slot, const Bitmap& bitmap);

  /// Puts the bitmap in the middle of `slot`, which is a pixel larger all round, with its edge
  /// pixels repeated into that border, where filtering reads past the edge. The bitmap is not
  /// copied for it, as a whole screen of pictures and labels would be on their first frame.
  void uploadWithBorder(const PixelRect& slot, const Bitmap& bitmap);
  SDL_Texture* handle() const { return _handle; }
  Size size() const { return _size; }

private:
  std::shared_ptr<Device> _device;
  SDL_Texture* _handle;
  Size _size;
};

}  // namespace vorla
