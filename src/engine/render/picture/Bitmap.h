#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/damage/PixelRect.h"

namespace vorla {

/// The colour is premultiplied by the alpha, so that edges stay clean when they are filtered.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel of(Color color, int alpha) {
    return Pixel{color.r, color.g, color.b, OPAQUE}.faded(alpha);
  }

  /// Inline, because text is stamped with it pixel by pixel.
  Pixel faded(int alpha) const {
    return {scaled(r, alpha), scaled(g, alpha), scaled(b, alpha), scaled(a, alpha)};
  }

  Pixel over(Pixel below) const {
    Pixel result = below.faded(OPAQUE - a);
    result.r += r;
    result.g += g;
    result.b += b;
    result.a += a;
    return result;
  }

  friend constexpr bool operator==(Pixel, Pixel) = default;

private:
  static std::uint8_t scaled(int value, int alpha) {
    return static_cast<std::uint8_t>((value * alpha + OPAQUE / 2) / OPAQUE);
  }
};

/// Frees a bitmap's pixels: its own, or those of the decoder's picture that it took over.
struct BitmapRelease {
  void (*freeOwner)(void* owner) = nullptr;
  void* owner = nullptr;
  void operator()(Pixel* pixels) const;
};

/// Pixels in main memory, in rows from the top.
class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  /// After this, `decode` may run on several threads.
  static void prepareDecoders();

  /// The size of a PNG or JPEG picture, read from its header alone.
  static std::optional<Size> measure(std::string_view bytes);

  /// Holds the picture once: in the decoder's own pixels where they are laid out as ours, else
  /// converted a band at a time, the decoder's pages of each band handed back as it goes.
  static std::optional<Bitmap> decode(std::string_view bytes);

  /// For opaque pictures, as those of the screen are.
  void savePng(const std::string& path) const;

  int width() const { return _width; }
  int height() const { return _height; }
  Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  int pitch() const { return _width * static_cast<int>(sizeof(Pixel)); }
  Pixel* data() { return _pixels.get(); }
  const Pixel* data() const { return _pixels.get(); }
  Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
  Pixel at(int x, int y) const { return _pixels[y * _width + x]; }

  /// The part `area`, counted from the bottom-left corner, at another size.
  Bitmap resampled(const Rect& area, Size size) const;

  /// Each pixel the mean of four. An odd side is rounded up, by repeating its last pixels.
  Bitmap halved() const;

  void fade(int alpha);

  /// Keeps of each pixel as much as `mask`, which has the same size, covers.
  void cutTo(const Bitmap& mask);

private:
  using Pixels = std::unique_ptr<Pixel[], BitmapRelease>;

  Bitmap(int width, int height, Pixels pixels);
  /// Its pages are not touched until written, so that they cost nothing until then.
  static Bitmap unfilled(int width, int height);
  std::size_t count() const { return static_cast<std::size_t>(_width) * _height; }

  int _width = 0;
  int _height = 0;
  Pixels _pixels;
};

/// Which squares of a bitmap, `SIDE` pixels a side from its top-left corner, are opaque in every
/// pixel: the frames of a sheet find their own insides in it.
class OpaqueTiles {
public:
  static constexpr int SIDE = 4;

  explicit OpaqueTiles(const Bitmap& bitmap);

  /// As a coverage's inside, of the pixels that `part` holds alone: a large rectangle round its
  /// middle in which every pixel is opaque, made of whole squares; empty when the middle is not.
  PixelRect insideOf(const PixelRect& part) const;

private:
  bool isOpaque(int column, int row) const {
    return _opaque[static_cast<std::size_t>(row) * _columns + column];
  }
  /// The opaque run of a row that holds the square at `middle`, within `left` and `right`.
  std::pair<int, int> runThrough(int row, int middle, int left, int right) const;

  int _columns = 0;
  int _rows = 0;
  std::vector<bool> _opaque;
};

/// What a bitmap's pixels cover, which a texture needs to know. Finding it reads every pixel, so a
/// text painted on another thread is measured there.
struct Coverage {
  /// Whether every pixel is.
  bool opaque = false;
  /// The smallest rectangle outside which every pixel is clear; empty when all are.
  PixelRect ink;
  /// A large rectangle, round the middle, in which every pixel is opaque, as the inside of a panel
  /// with rounded corners; not always the largest, and empty when the middle is not opaque.
  PixelRect inside;
  /// Of a large bitmap that is not wholly opaque, as a sheet.
  std::shared_ptr<const OpaqueTiles> tiles;

  static Coverage of(const Bitmap& bitmap);
};

}  // namespace vorla
