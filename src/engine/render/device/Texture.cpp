#include "engine/render/device/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vorla {
namespace {

/// As a game's sheets of buttons and badges, which would otherwise take pages of their own while
/// the atlas, whose page stays in any case, has room.
constexpr int TALLEST_SHARED = Atlas::SIDE / 3;
constexpr int MOST_PIXELS_SHARED = Atlas::SIDE * Atlas::SIDE / 8;

/// Such a picture takes little of the atlas for as long as it is kept.
constexpr int TALLEST_SMALL = 384;
constexpr int MOST_PIXELS_SMALL = 400 * 400;

/// Filtering reads past a bitmap's edge, where it must not find a neighbour.
constexpr int BORDER = 1;

std::optional<PixelRect> slotFor(const Bitmap& bitmap, Atlas& atlas) {
  if (bitmap.height() > TALLEST_SHARED) return {};
  if (bitmap.width() * bitmap.height() > MOST_PIXELS_SHARED) return {};
  return atlas.packer.take(bitmap.width() + 2 * BORDER, bitmap.height() + 2 * BORDER);
}

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Texture::Texture(const std::shared_ptr<Device>& device, std::shared_ptr<Atlas> atlas,
                 const Bitmap& bitmap, const Coverage& coverage)
    : _size(bitmap.size()),
      _serial(nextSerial()),
      _opaque(coverage.opaque),
      _bottomLeft{0, _size.height} {
  if (const auto slot = slotFor(bitmap, *atlas)) {
    _atlas = std::move(atlas);
    _slot = *slot;
    _bottomLeft = {static_cast<float>(_slot.x + BORDER),
                   static_cast<float>(_slot.y + BORDER + bitmap.height())};
    _page = _atlas->page;
    _page->uploadWithBorder(_slot, bitmap);
  } else {
    _page = std::make_shared<Page>(device, bitmap.width(), bitmap.height());
    _page->upload({0, 0, bitmap.width(), bitmap.height()}, bitmap);
  }
  // Filtering reaches one texel beyond the last that is not clear, and mixes in one beyond the
  // last that is opaque.
  _ink = onPage(coverage.ink, BORDER);
  _inside = onPage(coverage.inside, -BORDER);
  _tiles = coverage.tiles;
}

Rect Texture::insideOf(const Rect& area) const {
  if (!_tiles) return _inside;
  for (const auto& [frame, inside] : _frameInsides) {
    if (frame == area) return inside;
  }
  // The whole pixels that it holds, counted from the top as the bitmap's rows are.
  const int left = static_cast<int>(std::ceil(area.left()));
  const int right = static_cast<int>(std::floor(area.right()));
  const int top = static_cast<int>(std::ceil(_size.height - area.top()));
  const int bottom = static_cast<int>(std::floor(_size.height - area.bottom()));
  const PixelRect part{left, top, right - left, bottom - top};
  // The bitmap's own inside, where it holds more of the part, as the middle of a panel does.
  const Rect onSquares = onPage(_tiles->insideOf(part), -BORDER);
  const Rect held = onPage(part, 0);
  const auto within = [&held](const Rect& inside) {
    const Rect common = inside.intersection(held);
    return common.empty() ? 0.0F : common.size.width * common.size.height;
  };
  const Rect inside = within(onSquares) > within(_inside) ? onSquares : _inside;
  _frameInsides.emplace_back(area, inside);
  return inside;
}

Rect Texture::onPage(const PixelRect& part, int margin) const {
  if (part.width <= 0 || part.height <= 0) return {};
  if (part.width + 2 * margin <= 0 || part.height + 2 * margin <= 0) return {};
  const Size page = _page->size();
  const float x = _bottomLeft.x + static_cast<float>(part.x - margin);
  const float y = _bottomLeft.y - _size.height + static_cast<float>(part.y - margin);
  return {{x / page.width, y / page.height},
          {static_cast<float>(part.width + 2 * margin) / page.width,
           static_cast<float>(part.height + 2 * margin) / page.height}};
}

bool Texture::isSmallInTheAtlas() const {
  return _atlas && _slot.height <= TALLEST_SMALL + 2 * BORDER &&
         (_slot.width - 2 * BORDER) * (_slot.height - 2 * BORDER) <= MOST_PIXELS_SMALL;
}

Texture::~Texture() {
  if (_atlas) _atlas->packer.giveBack(_slot);
}

}  // namespace vorla
