#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/device/Page.h"
#include "engine/render/device/ShelfPacker.h"

namespace vorla {

/// A page that small pictures and labels share, so that they are drawn in one call.
struct Atlas {
  static constexpr int SIDE = 2048;

  explicit Atlas(const std::shared_ptr<Device>& device)
      : page(std::make_shared<Page>(device, SIDE, SIDE)) {}

  std::shared_ptr<Page> page;
  ShelfPacker packer{SIDE};
};

/// A bitmap on the graphics card: in the atlas if it is small and there is room, else on its own.
class Texture : public std::enable_shared_from_this<Texture> {
public:
  Texture(const std::shared_ptr<Device>& device, std::shared_ptr<Atlas> atlas, const Bitmap& bitmap,
          const Coverage& coverage);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return _size; }
  const std::shared_ptr<Page>& page() const { return _page; }
  bool isInTheAtlas() const { return _atlas != nullptr; }
  bool isSmallInTheAtlas() const;

  /// No other texture, before or after, has the same.
  std::uint64_t serial() const { return _serial; }

  /// Whether every pixel is; such a texture is drawn without blending.
  bool isOpaque() const { return _opaque; }

  /// The part of the page, in the coordinates that `texel` gives, outside which every pixel of
  /// the bitmap is clear, with room for filtering: drawing from elsewhere adds nothing.
  const Rect& ink() const { return _ink; }

  /// The part of the page, as `ink`, where any read gives an opaque colour: the bitmap's opaque
  /// inside less a texel round it, which filtering may mix in. Empty when it has none.
  const Rect& inside() const { return _inside; }

  /// The same for the part of the bitmap that `area` holds, in its pixels from the bottom-left
  /// corner, as a frame of a sheet: its own opaque inside, where the bitmap's squares tell it.
  Rect insideOf(const Rect& area) const;

  /// Where on the page a point of the bitmap, counted from its bottom-left corner, is.
  Vec2 texel(Vec2 point) const {
    const Size page = _page->size();
    // A whole batch is refused if rounding puts one point a hair outside its page.
    return {std::clamp((_bottomLeft.x + point.x) / page.width, 0.0F, 1.0F),
            std::clamp((_bottomLeft.y - point.y) / page.height, 0.0F, 1.0F)};
  }

private:
  /// A part of the bitmap, widened by `margin` texels round it, where `texel` puts it.
  Rect onPage(const PixelRect& part, int margin) const;

  Size _size;
  std::uint64_t _serial;
  bool _opaque;
  Vec2 _bottomLeft;
  Rect _ink;
  Rect _inside;
  std::shared_ptr<const OpaqueTiles> _tiles;
  /// The insides of the frames drawn so far, by their areas.
  mutable std::vector<std::pair<Rect, Rect>> _frameInsides;
  std::shared_ptr<Page> _page;
  std::shared_ptr<Atlas> _atlas;  ///< null when the page is its own
  PixelRect _slot;
};

}  // namespace vorla
