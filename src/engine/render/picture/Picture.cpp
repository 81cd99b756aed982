#include "engine/render/picture/Picture.h"

#include "engine/core/Fault.h"
#include "engine/render/Canvas.h"
#include "engine/render/device/Texture.h"
#include "engine/render/picture/DecodingThreads.h"

namespace vorla {

Picture::Picture(Size size, Source source, std::string file)
    : _size(size), _source(std::move(source)), _file(std::move(file)) {}

std::shared_ptr<Picture> Picture::masked(const Frame& frame, const Frame& mask) {
  return std::make_shared<Picture>(mask.size(), [frame, mask] {
    Bitmap bitmap = frame.picture->pixels().resampled(frame.area, mask.size());
    bitmap.cutTo(mask.picture->pixels().resampled(mask.area, mask.size()));
    return bitmap;
  });
}

void Picture::prefetch() {
  prefetch(/*onlyHalved=*/false);
}

bool Picture::prefetchForAnotherDraw() {
  if (_prefetched.valid() || !_texture || _reducedTexture || _loadsBothSizes) return false;
  // A small picture is halved here in no time. A large one is worth the decoding even where the
  // screen that showed it is going, as when a prize box comes up with the next one.
  if (!_showsWhole && _texture->isSmallInTheAtlas()) return false;
  // But a backdrop of the window's size, asked for again by a screen built anew over it, would be
  // decoded whole once more for a half size that no box shows, and held: 2 MB for the table's.
  constexpr float MOST_PIXELS = 512 * 512;
  if (_size.width * _size.height > MOST_PIXELS) return false;
  prefetch(/*onlyHalved=*/true);
  return true;
}

void Picture::prefetch(bool onlyHalved) {
  _prefetchesOnlyHalved = onlyHalved;
  _prefetched = DecodingThreads::shared().run<Pixels>(
      [source = _source, halves = _loadsBothSizes || onlyHalved, onlyHalved, size = _size] {
        Pixels pixels{source(), {}};
        if (!pixels.whole || pixels.whole->size() != size) return pixels;
        if (halves) {
          pixels.halved = pixels.whole->halved();
          pixels.halvedCoverage = Coverage::of(*pixels.halved);
        }
        // The whole is shown already, from its own texture.
        if (onlyHalved) {
          pixels.whole.reset();
        } else {
          pixels.wholeCoverage = Coverage::of(*pixels.whole);
        }
        return pixels;
      });
}

Bitmap Picture::pixels() {
  std::optional<Bitmap> whole = _prefetched.valid() ? _prefetched.get().whole : std::nullopt;
  return checked(whole ? std::move(whole) : _source());
}

Bitmap Picture::checked(std::optional<Bitmap> bitmap) const {
  if (bitmap && bitmap->size() == _size) return std::move(*bitmap);
  if (!_file.empty()) reportFault("damaged picture: " + _file);
  return {static_cast<int>(_size.width), static_cast<int>(_size.height)};
}

const Texture& Picture::texture(Canvas& canvas) {
  if (!_texture) load(canvas, /*reduced=*/false);
  _showsWhole = true;
  return *_texture;
}

const Texture& Picture::reducedTexture(Canvas& canvas) {
  if (!_reducedTexture) load(canvas, /*reduced=*/true);
  return *_reducedTexture;
}

bool Picture::holdsOnlyRoomInTheAtlas() const {
  const auto shared = [](const std::shared_ptr<Texture>& texture) {
    return !texture || texture->isSmallInTheAtlas();
  };
  return !_prefetched.valid() && shared(_texture) && shared(_reducedTexture);
}

bool Picture::waitsForFirstDraw() const {
  if (!_prefetched.valid()) return false;
  return _prefetchesOnlyHalved ? !_reducedTexture : !_texture && !_reducedTexture;
}

void Picture::letGoOfPixelsAhead() {
  // A decoding under way frees what it makes as it ends.
  if (waitsForFirstDraw()) _prefetched = {};
}

void Picture::load(Canvas& canvas, bool reduced) {
  const bool prefetches = _prefetched.valid() && !_prefetchesOnlyHalved;
  Pixels fetched = _prefetched.valid() ? _prefetched.get() : Pixels{};
  const bool wantsWhole = !reduced || _loadsBothSizes;
  if (!fetched.whole && (wantsWhole || !fetched.halved)) fetched.whole = _source();
  std::optional<Bitmap> bitmap;
  // Measured ahead only where the size was right: a damaged picture is replaced by a clear one.
  if (fetched.whole) bitmap = checked(std::move(fetched.whole));
  if (wantsWhole) _texture = canvas.makeTexture(*bitmap, fetched.wholeCoverage);
  if (reduced || _loadsBothSizes) {
    _reducedTexture = fetched.halved ? canvas.makeTexture(*fetched.halved, fetched.halvedCoverage)
                                     : canvas.makeTexture(bitmap->halved());
  }
  // What shows small at first, as in a box that grows in, soon shows whole.
  if (prefetches && !_texture) prefetch();
}

}  // namespace vorla
