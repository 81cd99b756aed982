#include "engine/render/picture/Picture.h"

#include "engine/render/Canvas.h"

namespace vorla {

Picture::Picture(Size size, Source source) : _size(size), _source(std::move(source)) {}

std::shared_ptr<Picture> Picture::masked(const Frame& frame, const Frame& mask) {
  return std::make_shared<Picture>(mask.size(), [frame, mask] {
    Bitmap bitmap = frame.picture->pixels().resampled(frame.area, mask.size());
    bitmap.cutTo(mask.picture->pixels().resampled(mask.area, mask.size()));
    return bitmap;
  });
}

Bitmap Picture::pixels() const {
  std::optional<Bitmap> bitmap = _source();
  if (bitmap && bitmap->size() == _size) return std::move(*bitmap);
  return {static_cast<int>(_size.width), static_cast<int>(_size.height)};
}

const Texture& Picture::texture(Canvas& canvas) {
  if (!_texture) _texture = canvas.makeTexture(pixels());
  return *_texture;
}

const Texture& Picture::reducedTexture(Canvas& canvas) {
  if (!_reducedTexture) _reducedTexture = canvas.makeTexture(pixels().halved());
  return *_reducedTexture;
}

}  // namespace vorla
