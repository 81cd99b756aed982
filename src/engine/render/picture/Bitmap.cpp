#include "engine/render/picture/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

#include <SDL_image.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Fault.h"
#include "engine/core/Heap.h"
#include "engine/render/device/SdlPointers.h"

namespace vorla {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) {
    value = value << 8 | byte;
  }
  return value;
}

std::optional<Size> sizeOf(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return {};
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> measurePng(std::string_view bytes) {
  constexpr std::size_t CHUNK_NAME = 12, WIDTH = 16, HEIGHT = 20, FIELD = 4;
  if (bytes.size() < HEIGHT + FIELD || bytes.substr(CHUNK_NAME, FIELD) != "IHDR") return {};
  return sizeOf(bigEndian(bytes.substr(WIDTH, FIELD)), bigEndian(bytes.substr(HEIGHT, FIELD)));
}

/// Walks the segments to the frame header. Whatever else a decoder might skip is refused, so that
/// the size found here is the size that gets decoded.
std::optional<Size> measureJpeg(std::string_view bytes) {
  constexpr std::size_t LENGTH = 2, HEIGHT = 5, WIDTH = 7, FIELD = 2;
  constexpr std::uint32_t BASELINE = 0xFFC0, PROGRESSIVE = 0xFFC2, HUFFMAN_TABLE = 0xFFC4;
  constexpr std::uint32_t FIRST_TABLE = 0xFFDB, COMMENT = 0xFFFE;
  bytes.remove_prefix(JPEG_SIGNATURE.size());
  while (bytes.size() >= WIDTH + FIELD) {
    const std::uint32_t marker = bigEndian(bytes.substr(0, FIELD));
    if (marker >= BASELINE && marker <= PROGRESSIVE) {
      return sizeOf(bigEndian(bytes.substr(WIDTH, FIELD)), bigEndian(bytes.substr(HEIGHT, FIELD)));
    }
    if (marker != HUFFMAN_TABLE && (marker < FIRST_TABLE || marker > COMMENT)) return {};
    bytes.remove_prefix(std::min(bytes.size(), FIELD + bigEndian(bytes.substr(LENGTH, FIELD))));
  }
  return {};
}

/// Each channel halfway between, rounded towards the first, as std::midpoint rounds; written out,
/// as the halving of a screenful of pictures on their first frame is worth doing quickly.
Pixel meanOf(Pixel first, Pixel second) {
  const auto mean = [](unsigned one, unsigned other) {
    return static_cast<std::uint8_t>((one + other + (one > other ? 1 : 0)) >> 1);
  };
  return {mean(first.r, second.r), mean(first.g, second.g), mean(first.b, second.b),
          mean(first.a, second.a)};
}

/// One row of a halving: each pixel the mean of a pair in the upper row and the pair beneath it.
void halveRow(const Pixel* upper, const Pixel* lower, Pixel* halved, int pairs) {
  int x = 0;
#if defined(__SSE2__)
  // Four at a time, with the same rounding: the rounded-up mean, less one where it rounds the
  // other way. A box's first frame halves a screenful of pictures on this thread.
  const auto mean = [](__m128i first, __m128i second) {
    const __m128i up = _mm_avg_epu8(first, second);
    const __m128i notAbove = _mm_cmpeq_epi8(_mm_min_epu8(first, second), first);
    const __m128i odd = _mm_and_si128(_mm_xor_si128(first, second), _mm_set1_epi8(1));
    return _mm_sub_epi8(up, _mm_and_si128(odd, notAbove));
  };
  // Even pixels to the low half, odd ones to the high half.
  const auto pairsOf = [](const Pixel* row, __m128i& even, __m128i& odd) {
    __m128i first;
    __m128i second;
    std::memcpy(&first, row, sizeof first);
    std::memcpy(&second, row + 4, sizeof second);
    constexpr int EVEN_THEN_ODD = _MM_SHUFFLE(3, 1, 2, 0);
    first = _mm_shuffle_epi32(first, EVEN_THEN_ODD);
    second = _mm_shuffle_epi32(second, EVEN_THEN_ODD);
    even = _mm_unpacklo_epi64(first, second);
    odd = _mm_unpackhi_epi64(first, second);
  };
  for (; x + 4 <= pairs; x += 4) {
    __m128i upperEven;
    __m128i upperOdd;
    __m128i lowerEven;
    __m128i lowerOdd;
    pairsOf(upper + 2 * x, upperEven, upperOdd);
    pairsOf(lower + 2 * x, lowerEven, lowerOdd);
    const __m128i four = mean(mean(upperEven, upperOdd), mean(lowerEven, lowerOdd));
    std::memcpy(static_cast<void*>(halved + x), &four, sizeof four);
  }
#endif
  for (; x < pairs; ++x) {
    halved[x] =
        meanOf(meanOf(upper[2 * x], upper[2 * x + 1]), meanOf(lower[2 * x], lower[2 * x + 1]));
  }
}

/// The mean of the pixels under a rectangle, in row coordinates, by how much of each it covers.
Pixel meanUnder(const Bitmap& bitmap, Vec2 center, Size window) {
  const Rect box{center - window.center(), window};
  std::array<float, 4> sum{};
  for (float y = std::floor(box.bottom()); y < box.top(); ++y) {
    for (float x = std::floor(box.left()); x < box.right(); ++x) {
      const float weight = (std::min(x + 1, box.right()) - std::max(x, box.left())) *
                           (std::min(y + 1, box.top()) - std::max(y, box.bottom()));
      const Pixel pixel = bitmap.at(std::clamp(static_cast<int>(x), 0, bitmap.width() - 1),
                                    std::clamp(static_cast<int>(y), 0, bitmap.height() - 1));
      sum[0] += weight * pixel.r;
      sum[1] += weight * pixel.g;
      sum[2] += weight * pixel.b;
      sum[3] += weight * pixel.a;
    }
  }
  const auto mean = [area = window.width * window.height](float total) {
    return static_cast<std::uint8_t>(std::min<long>(std::lround(total / area), OPAQUE));
  };
  return {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
}

/// Rows converted at once from a decoder's picture that is not laid out as ours.
constexpr int BAND_ROWS = 64;

bool isLaidOutAsOurs(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGBA32 &&
         surface.pitch == surface.w * static_cast<int>(sizeof(Pixel)) && !SDL_MUSTLOCK(&surface);
}

}  // namespace

void BitmapRelease::operator()(Pixel* pixels) const {
  if (freeOwner) {
    freeOwner(owner);
  } else {
    ::operator delete[](pixels);
  }
}

Bitmap::Bitmap(int width, int height, Pixel fill) : Bitmap(unfilled(width, height)) {
  std::fill_n(data(), count(), fill);
}

Bitmap Bitmap::unfilled(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(Pixel);
  return {width, height, Pixels(static_cast<Pixel*>(::operator new[](bytes)))};
}

Bitmap::Bitmap(int width, int height, Pixels pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(unfilled(other._width, other._height)) {
  std::copy_n(other.data(), count(), data());
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  _width = std::exchange(other._width, 0);
  _height = std::exchange(other._height, 0);
  _pixels = std::move(other._pixels);
  return *this;
}

void Bitmap::prepareDecoders() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Size> Bitmap::measure(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return measurePng(bytes);
  if (bytes.starts_with(JPEG_SIGNATURE)) return measureJpeg(bytes);
  return {};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (!measure(bytes)) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SdlPointer<SDL_Surface> surface(IMG_Load_RW(stream, SDL_TRUE));
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  std::optional<Bitmap> bitmap;
  if (isLaidOutAsOurs(*surface)) {
    SDL_Surface* taken = surface.release();
    const BitmapRelease freeSurface{
        [](void* owner) { SDL_FreeSurface(static_cast<SDL_Surface*>(owner)); }, taken};
    bitmap = Bitmap(taken->w, taken->h, Pixels(static_cast<Pixel*>(taken->pixels), freeSurface));
  } else {
    bitmap = unfilled(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int top = 0; top < surface->h; top += BAND_ROWS) {
      const int band = std::min(BAND_ROWS, surface->h - top);
      const std::uint8_t* from = rows + std::ptrdiff_t{surface->pitch} * top;
      SDL_ConvertPixels(surface->w, band, surface->format->format, from, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap->data() + std::ptrdiff_t{surface->w} * top,
                        bitmap->pitch());
      heap::giveBackPagesOf(from, static_cast<std::size_t>(surface->pitch) * band);
    }
  }
  for (Pixel& pixel : std::span(bitmap->data(), bitmap->count())) {
    if (pixel.a != OPAQUE) pixel = Pixel::of({pixel.r, pixel.g, pixel.b}, pixel.a);
  }
  return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
  const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(data()), _width, _height, 0, pitch(), SDL_PIXELFORMAT_RGBA32));
  expect(surface && IMG_SavePNG(surface.get(), path.c_str()) == 0, "cannot write " + path);
}

Bitmap Bitmap::resampled(const Rect& area, Size size) const {
  Bitmap result(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
  const Size step{area.size.width / result.size().width, area.size.height / result.size().height};
  const Size window{std::max(step.width, 1.0F), std::max(step.height, 1.0F)};
  const Vec2 first = Vec2{area.left(), static_cast<float>(_height) - area.top()} + step.center();
  for (int y = 0; y < result._height; ++y) {
    for (int x = 0; x < result._width; ++x) {
      const Vec2 offset{step.width * static_cast<float>(x), step.height * static_cast<float>(y)};
      result.at(x, y) = meanUnder(*this, first + offset, window);
    }
  }
  return result;
}

Bitmap Bitmap::halved() const {
  Bitmap result((_width + 1) / 2, (_height + 1) / 2);
  const int pairs = _width / 2;
  for (int y = 0; y < result._height; ++y) {
    // Counted from the bottom, as areas are, so that they halve exactly.
    const int below = _height - 1 - 2 * (result._height - 1 - y);
    const Pixel* lower = data() + std::ptrdiff_t{_width} * below;
    const Pixel* upper = data() + std::ptrdiff_t{_width} * std::max(below - 1, 0);
    Pixel* halved = result.data() + std::ptrdiff_t{result._width} * y;
    halveRow(upper, lower, halved, pairs);
    if (_width % 2 != 0) halved[pairs] = meanOf(upper[_width - 1], lower[_width - 1]);
  }
  return result;
}

namespace {

/// In blocks whose alphas are combined without a test for each, which the compiler can vectorise:
/// a picture as large as the window is mostly opaque, and is read whole.
bool coversAll(const Pixel* pixels, std::size_t count) {
  constexpr std::size_t BLOCK = 256;
  for (std::size_t start = 0; start < count; start += BLOCK) {
    std::uint8_t alpha = OPAQUE;
    for (const Pixel& pixel : std::span(pixels + start, std::min(BLOCK, count - start))) {
      alpha &= pixel.a;
    }
    if (alpha != OPAQUE) return false;
  }
  return true;
}

/// Eight pixels at a time, as the runs of a panel's rows are hundreds long.
constexpr int STRIDE = 8;

bool allOpaque(const Pixel* pixels) {
  std::uint8_t alpha = OPAQUE;
  for (int at = 0; at < STRIDE; ++at) {
    alpha &= pixels[at].a;
  }
  return alpha == OPAQUE;
}

/// Where the opaque run of a row that holds the pixel at `middle` begins, looked for no further
/// than `limit`.
int runStart(const Pixel* row, int middle, int limit) {
  int x = middle;
  while (x - STRIDE >= limit && allOpaque(row + x - STRIDE)) {
    x -= STRIDE;
  }
  while (x > limit && row[x - 1].a == OPAQUE) {
    --x;
  }
  return x;
}

int runEnd(const Pixel* row, int middle, int limit) {
  int x = middle;
  while (x + STRIDE <= limit && allOpaque(row + x)) {
    x += STRIDE;
  }
  while (x < limit && row[x].a == OPAQUE) {
    ++x;
  }
  return x;
}

/// Grown a row at a time from the middle one, up or down, whichever keeps it wider, over the
/// rows' opaque runs through the middle column: the largest seen on the way. Reads little more than
/// the pixels inside, once each, and nothing of a picture whose middle is not opaque.
PixelRect insideOf(const Bitmap& bitmap) {
  // Below this, what it hides is hardly worth a read.
  constexpr int LEAST_SIDE = 16;
  const int width = bitmap.width();
  const int height = bitmap.height();
  if (width < LEAST_SIDE || height < LEAST_SIDE) return {};
  const int middle = width / 2;
  const auto rowOf = [&](int y) { return bitmap.data() + std::ptrdiff_t{y} * width; };
  const int centre = height / 2;
  if (rowOf(centre)[middle].a != OPAQUE) return {};
  int left = runStart(rowOf(centre), middle, 0);
  int right = runEnd(rowOf(centre), middle, width);
  int top = centre;
  int bottom = centre + 1;
  PixelRect best{left, top, right - left, 1};
  // The run of the next row up or down, within what is kept so far; empty past the picture's edge.
  const auto runOf = [&](int y) -> std::pair<int, int> {
    if (y < 0 || y >= height || rowOf(y)[middle].a != OPAQUE) return {middle, middle};
    // Most rows of a panel are opaque all the way, and are read fastest as a whole.
    if (coversAll(rowOf(y) + left, static_cast<std::size_t>(right - left))) return {left, right};
    return {runStart(rowOf(y), middle, left), runEnd(rowOf(y), middle, right)};
  };
  auto above = runOf(top - 1);
  auto below = runOf(bottom);
  while (above.second > above.first || below.second > below.first) {
    const bool up = above.second - above.first >= below.second - below.first;
    const auto [first, end] = up ? above : below;
    left = first;
    right = end;
    if (up) {
      --top;
    } else {
      ++bottom;
    }
    if (std::int64_t{right - left} * (bottom - top) > std::int64_t{best.width} * best.height) {
      best = {left, top, right - left, bottom - top};
    }
    // The other side's run was found within a wider span, and is cut to this one.
    auto& other = up ? below : above;
    other = {std::max(other.first, left), std::min(other.second, right)};
    (up ? above : below) = runOf(up ? top - 1 : bottom);
  }
  return best;
}

}  // namespace

OpaqueTiles::OpaqueTiles(const Bitmap& bitmap)
    : _columns(bitmap.width() / SIDE), _rows(bitmap.height() / SIDE) {
  _opaque.resize(static_cast<std::size_t>(_columns) * _rows);
  std::vector<std::uint8_t> alphas(static_cast<std::size_t>(_columns));
  for (int row = 0; row < _rows; ++row) {
    std::ranges::fill(alphas, OPAQUE);
    for (int y = row * SIDE; y < (row + 1) * SIDE; ++y) {
      const Pixel* pixels = bitmap.data() + std::ptrdiff_t{y} * bitmap.width();
      for (int x = 0; x < _columns * SIDE; ++x) {
        alphas[static_cast<std::size_t>(x / SIDE)] &= pixels[x].a;
      }
    }
    for (int column = 0; column < _columns; ++column) {
      _opaque[static_cast<std::size_t>(row) * _columns + column] =
          alphas[static_cast<std::size_t>(column)] == OPAQUE;
    }
  }
}

std::pair<int, int> OpaqueTiles::runThrough(int row, int middle, int left, int right) const {
  if (!isOpaque(middle, row)) return {middle, middle};
  int start = middle;
  while (start > left && isOpaque(start - 1, row)) {
    --start;
  }
  int stop = middle + 1;
  while (stop < right && isOpaque(stop, row)) {
    ++stop;
  }
  return {start, stop};
}

/// Grown as a bitmap's inside is, a row of squares at a time, over the squares that lie wholly
/// within the part.
PixelRect OpaqueTiles::insideOf(const PixelRect& part) const {
  const auto firstWhole = [](int from) { return (std::max(from, 0) + SIDE - 1) / SIDE; };
  const int first = firstWhole(part.x);
  const int end = std::min((part.x + part.width) / SIDE, _columns);
  const int top = firstWhole(part.y);
  const int bottom = std::min((part.y + part.height) / SIDE, _rows);
  if (end - first < 2 || bottom - top < 2) return {};
  const int middle = (first + end) / 2;
  // The run of a row through the middle column, within `left` and `right`; none past the part.
  const auto runOf = [&](int row, int left, int right) -> std::pair<int, int> {
    if (row < top || row >= bottom) return {middle, middle};
    return runThrough(row, middle, left, right);
  };
  int up = (top + bottom) / 2;
  int down = up + 1;
  auto [left, right] = runOf(up, first, end);
  if (right == left) return {};
  PixelRect best{left, up, right - left, 1};
  auto above = runOf(up - 1, left, right);
  auto below = runOf(down, left, right);
  while (above.second > above.first || below.second > below.first) {
    const bool upwards = above.second - above.first >= below.second - below.first;
    std::tie(left, right) = upwards ? above : below;
    up -= upwards ? 1 : 0;
    down += upwards ? 0 : 1;
    if (std::int64_t{right - left} * (down - up) > std::int64_t{best.width} * best.height) {
      best = {left, up, right - left, down - up};
    }
    auto& other = upwards ? below : above;
    other = {std::max(other.first, left), std::min(other.second, right)};
    (upwards ? above : below) = runOf(upwards ? up - 1 : down, left, right);
  }
  return {best.x * SIDE, best.y * SIDE, best.width * SIDE, best.height * SIDE};
}

Coverage Coverage::of(const Bitmap& bitmap) {
  // Below this, a picture is hardly a sheet of frames that hide much.
  constexpr int LEAST_TILED_PIXELS = 256 * 256;
  const std::size_t count = static_cast<std::size_t>(bitmap.width()) * bitmap.height();
  if (coversAll(bitmap.data(), count)) {
    const PixelRect whole{0, 0, bitmap.width(), bitmap.height()};
    return {.opaque = true, .ink = whole, .inside = whole};
  }
  Coverage coverage{.inside = insideOf(bitmap)};
  if (std::cmp_greater_equal(count, LEAST_TILED_PIXELS)) {
    coverage.tiles = std::make_shared<const OpaqueTiles>(bitmap);
  }
  int left = bitmap.width();
  int right = 0;
  int top = bitmap.height();
  int bottom = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row = bitmap.data() + std::ptrdiff_t{y} * bitmap.width();
    int first = 0;
    while (first < bitmap.width() && row[first].a == 0)
      ++first;
    if (first == bitmap.width()) continue;
    int end = bitmap.width();
    while (row[end - 1].a == 0)
      --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left < right) coverage.ink = {left, top, right - left, bottom - top};
  return coverage;
}

void Bitmap::fade(int alpha) {
  if (alpha == OPAQUE) return;
  for (Pixel& pixel : std::span(data(), count())) {
    pixel = pixel.faded(alpha);
  }
}

void Bitmap::cutTo(const Bitmap& mask) {
  expect(mask.size() == size(), "a mask of another size");
  for (std::size_t index = 0; index < count(); ++index) {
    _pixels[index] = _pixels[index].faded(mask._pixels[index].a);
  }
}

}  // namespace vorla
