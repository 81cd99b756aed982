#include "engine/render/device/Texture.h"

#include <atomic>
#include <span>

namespace vorla {
namespace {

constexpr int TALLEST_SHARED = 384;
constexpr int MOST_PIXELS_SHARED = 400 * 400;

/// Filtering reads past a bitmap's edge, where it must not find a neighbour.
constexpr int BORDER = 1;

std::optional<PixelRect> slotFor(const Bitmap& bitmap, Atlas& atlas) {
  if (bitmap.height() > TALLEST_SHARED) return {};
  if (bitmap.width() * bitmap.height() > MOST_PIXELS_SHARED) return {};
  return atlas.packer.take(bitmap.width() + 2 * BORDER, bitmap.height() + 2 * BORDER);
}

bool coversAll(const Bitmap& bitmap) {
  const std::span pixels(bitmap.data(), static_cast<std::size_t>(bitmap.width() * bitmap.height()));
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == OPAQUE; });
}

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Texture::Texture(const std::shared_ptr<Device>& device, std::shared_ptr<Atlas> atlas,
                 const Bitmap& bitmap)
    : _size(bitmap.size()),
      _serial(nextSerial()),
      _opaque(coversAll(bitmap)),
      _bottomLeft{0, _size.height} {
  if (const auto slot = slotFor(bitmap, *atlas)) {
    _atlas = std::move(atlas);
    _slot = *slot;
    _bottomLeft = {static_cast<float>(_slot.x + BORDER),
                   static_cast<float>(_slot.y + BORDER + bitmap.height())};
    _page = _atlas->page;
    _page->upload(_slot, bitmap.extruded());
  } else {
    _page = std::make_shared<Page>(device, bitmap.width(), bitmap.height());
    _page->upload({0, 0, bitmap.width(), bitmap.height()}, bitmap);
  }
}

Texture::~Texture() {
  if (_atlas) _atlas->packer.giveBack(_slot);
}

}  // namespace vorla
