#pragma once

#include <functional>
#include <memory>

#include "engine/render/picture/Bitmap.h"
#include "engine/render/picture/Frame.h"

namespace vorla {

class Canvas;
class Texture;

/// A picture whose size is known at once, and whose pixels are fetched when it is first drawn.
class Picture {
public:
  using Source = std::function<std::optional<Bitmap>()>;

  Picture(Size size, Source source);

  /// `frame` stretched to the size of `mask` and cut to its outline.
  static std::shared_ptr<Picture> masked(const Frame& frame, const Frame& mask);

  Size size() const { return _size; }

  /// Transparent when the source fails.
  Bitmap pixels() const;
  const Texture& texture(Canvas& canvas);

  /// At half the size, for where the picture shows so small that filtering would skip pixels.
  const Texture& reducedTexture(Canvas& canvas);

private:
  Size _size;
  Source _source;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<Texture> _reducedTexture;
};

}  // namespace vorla
