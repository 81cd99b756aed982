#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/device/Texture.h"
#include "engine/render/picture/Picture.h"

namespace vorla {
namespace {

constexpr float HALF = 0.5F;

/// An opaque shape that hides less of a part, or of a shape beneath it there, is not worth the
/// calls that drawing round it adds.
constexpr std::int64_t LEAST_HIDDEN = 4 * Region::PIXELS_PER_PASS;

/// How many times a part may be parted round a shape that hides much of it, and its pieces again.
constexpr int MOST_SPLITS = 8;

/// With premultiplied colours, a tint without alpha adds its light and hides nothing.
Pixel tintOf(const Paint& paint, Blend blend) {
  Pixel tint = Pixel::of(paint.color, paint.opacity);
  if (blend == Blend::Additive) tint.a = 0;
  return tint;
}

Vec2 pointIn(const Rect& rect, Vec2 fraction) {
  return rect.origin + Vec2{rect.size.width * fraction.x, rect.size.height * fraction.y};
}

/// Whether a quad maps its texels one to one onto the window's pixels, upright or mirrored, with
/// each pixel's centre on a texel's: then filtering weighs only that texel, and reading the page
/// without it gives the same colours. `side` is the page's size in texels along the axis.
bool texelOnPixel(float pixelFrom, float pixelTo, float texelFrom, float texelTo, float side) {
  constexpr float SLACK = 1.0F / 1024;
  const float pixels = pixelTo - pixelFrom;
  const float texels = (texelTo - texelFrom) * side;
  if (std::abs(pixels) < 1 || std::abs(std::abs(pixels) - std::abs(texels)) > SLACK) return false;
  const float shift = pixelFrom - std::copysign(1.0F, pixels * texels) * texelFrom * side;
  return std::abs(shift - std::round(shift)) <= SLACK;
}

PixelRect toPixels(const Rect& rect) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = pixel(rect.left());
  const int y = pixel(rect.bottom());
  return {x, y, pixel(rect.right()) - x, pixel(rect.top()) - y};
}

bool sameVertex(const Vertex& first, const Vertex& second) {
  return first.position == second.position && first.color == second.color &&
         first.texel == second.texel;
}

/// One end of an edge of an upright quad moved to lie within `from` to `to`, and its texel
/// coordinate with it; an end that stays keeps its own.
std::pair<float, float> clampedEnd(float end, float otherEnd, float texel, float otherTexel,
                                   float from, float to) {
  const float at = std::clamp(end, from, to);
  if (at == end) return {end, texel};
  return {at, texel + (otherTexel - texel) * ((at - end) / (otherEnd - end))};
}

enum class Cut { Impossible, Empty, Made };

/// An upright quad of one colour cut to `clip`, its texel coordinates with it, as two triangles
/// laid out as it was. Where each pixel takes the texel under its centre, or one colour, that
/// draws what the quad clipped would; a mirrored picture only where it has one colour, as the
/// rasteriser reads it filtered a step off once cut.
Cut cutQuad(std::span<const Vertex> vertices, const PixelRect& clip, bool oneTexel,
            std::array<Vertex, Quad::VERTICES>& cut) {
  const std::optional<Quad> quad = Quad::of(vertices);
  if (!quad || !sameVertex(vertices[3], vertices[0]) || !sameVertex(vertices[4], vertices[2])) {
    return Cut::Impossible;
  }
  const Vertex& bottomLeft = quad->bottomLeft();
  const Vertex& bottomRight = quad->bottomRight();
  const Vertex& topRight = quad->topRight();
  const Vertex& topLeft = quad->topLeft();
  const bool upright =
      bottomLeft.position.y == bottomRight.position.y &&
      topLeft.position.y == topRight.position.y && bottomLeft.position.x == topLeft.position.x &&
      bottomRight.position.x == topRight.position.x && bottomLeft.texel.y == bottomRight.texel.y &&
      topLeft.texel.y == topRight.texel.y && bottomLeft.texel.x == topLeft.texel.x &&
      bottomRight.texel.x == topRight.texel.x;
  const bool oneColour = std::ranges::all_of(
      vertices, [&](const Vertex& vertex) { return vertex.color == bottomLeft.color; });
  const float across =
      (bottomRight.position.x - bottomLeft.position.x) * (bottomRight.texel.x - bottomLeft.texel.x);
  const float down =
      (topLeft.position.y - bottomLeft.position.y) * (topLeft.texel.y - bottomLeft.texel.y);
  const bool mirrored = across < 0 || down < 0;
  if (!upright || !oneColour || (mirrored && !oneTexel)) return Cut::Impossible;
  const float left =
      std::max(std::min(bottomLeft.position.x, bottomRight.position.x), static_cast<float>(clip.x));
  const float right = std::min(std::max(bottomLeft.position.x, bottomRight.position.x),
                               static_cast<float>(clip.x + clip.width));
  const float top =
      std::max(std::min(bottomLeft.position.y, topLeft.position.y), static_cast<float>(clip.y));
  const float bottom = std::min(std::max(bottomLeft.position.y, topLeft.position.y),
                                static_cast<float>(clip.y + clip.height));
  if (left >= right || top >= bottom) return Cut::Empty;
  const auto [leftX, leftU] = clampedEnd(bottomLeft.position.x, bottomRight.position.x,
                                         bottomLeft.texel.x, bottomRight.texel.x, left, right);
  const auto [rightX, rightU] = clampedEnd(bottomRight.position.x, bottomLeft.position.x,
                                           bottomRight.texel.x, bottomLeft.texel.x, left, right);
  const auto [bottomY, bottomV] = clampedEnd(bottomLeft.position.y, topLeft.position.y,
                                             bottomLeft.texel.y, topLeft.texel.y, top, bottom);
  const auto [topY, topV] = clampedEnd(topLeft.position.y, bottomLeft.position.y, topLeft.texel.y,
                                       bottomLeft.texel.y, top, bottom);
  const Pixel color = bottomLeft.color;
  cut = Quad::laidOut(
      {{leftX, bottomY}, color, {leftU, bottomV}}, {{rightX, bottomY}, color, {rightU, bottomV}},
      {{rightX, topY}, color, {rightU, topV}}, {{leftX, topY}, color, {leftU, topV}});
  return Cut::Made;
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Device> device)
    : _device(std::move(device)),
      _atlas(std::make_shared<Atlas>(_device)),
      _white(makeTexture(Bitmap(1, 1, Pixel::of(WHITE, OPAQUE)))) {}

void Canvas::begin(const Rect& visible) {
  const float scale = _device->outputSize().width / visible.size.width;
  const Transform worldToWindow{
      scale, 0, 0, -scale, -visible.left() * scale, visible.top() * scale};
  const PixelRect window = toPixels(worldToWindow.apply(visible));
  if (visible != _visible || worldToWindow != _worldToWindow || window != _window) ++_setting;
  _visible = visible;
  _worldToWindow = worldToWindow;
  _clips = {visible};
  _window = window;
  _counters = {};
  _frame.clear();
  applyClip();
}

void Canvas::end(const std::function<void()>& afterDrawing) {
  const std::int64_t readBefore = DrawList::shapesRead();
  _drawn = Region(_window);
  const bool sameWindow = _window == std::exchange(_lastWindow, _window);
  if (_pictureKept && sameWindow) {
    addChanges(_lastFrame, _frame, _drawn);
    if (!_drawn.empty()) _layer.follow(_frame, _lastFrame, _drawn, *this);
  } else {
    _drawn.addWhole();
    _layer.reset();
  }
  submit(_drawn, true);
  _counters.shapesRead = DrawList::shapesRead() - readBefore;
  _pictureKept = true;
  if (afterDrawing) afterDrawing();
  std::swap(_frame, _lastFrame);
  _textures.clear();
}

void Canvas::forgetLayer() {
  ++_setting;
  _layer.forget();
  _device->freeLayer();
}

void Canvas::redrawWhole() {
  const DrawCounters counted = _counters;
  Region whole(_window);
  whole.addWhole();
  submit(whole, false);
  _counters = counted;
}

void Canvas::paintLayer(const DrawList& shapes) {
  flush();
  _device->beginLayer();
  _device->clear(_window);
  for (const Shape& shape : shapes.shapes()) {
    addShape(shapes, shape, shape.clip);
  }
  flush();
  _device->returnToPicture();
}

void Canvas::paintOnLayer(const DrawList& list, std::size_t first, std::size_t end) {
  const auto& shapes = list.shapes();
  flush();
  _device->beginLayer();
  for (std::size_t at = first; at < end; ++at) {
    const Shape& shape = shapes[at];
    addShape(list, shape, shape.clip);
  }
  flush();
  _device->returnToPicture();
}

/// What it draws counts as a frame's calls, not as its shapes or pixels.
void Canvas::repaintLayer(const DrawList& shapes, const Region& parts) {
  const DrawCounters counted = _counters;
  flush();
  _device->beginLayer();
  for (const PixelRect& part : parts.rects()) {
    drawPart(shapes, part, false);
  }
  flush();
  _device->returnToPicture();
  _counters.shapesDrawn = counted.shapesDrawn;
  _counters.filledPixels = counted.filledPixels;
}

void Canvas::fill(const Rect& target, const Paint& paint) {
  draw(*_white, target, paint);
}

void Canvas::draw(const Frame& frame, const Rect& target, const Paint& paint, Blend blend) {
  if (!frame || !isInView(target, paint)) return;
  const Rect& area = frame.area;
  const float stretch =
      std::max(target.size.width / area.size.width, target.size.height / area.size.height);
  if (stretch * pixelScale(paint) >= HALF) {
    addQuad(frame.picture->texture(*this), area, target, paint, blend);
  } else {
    const Rect reduced = Transform{.a = HALF, .d = HALF}.apply(area);
    addQuad(frame.picture->reducedTexture(*this), reduced, target, paint, blend);
  }
}

void Canvas::draw(const Texture& texture, const Rect& target, const Paint& paint) {
  if (!isInView(target, paint)) return;
  addQuad(texture, {{}, texture.size()}, target, paint, Blend::Normal);
}

void Canvas::drawFan(const Frame& frame, std::span<const Vec2> points, Size size,
                     const Paint& paint, Blend blend) {
  if (points.size() < 3) return;
  addTriangles(frame, 3 * (points.size() - 2), size, paint, blend, [points](std::size_t corner) {
    const std::size_t last = corner / 3 + 2;
    return corner % 3 == 0 ? points.front() : points[last - 2 + corner % 3];
  });
}

void Canvas::drawTriangles(const Frame& frame, std::span<const Vec2> corners, Size size,
                           const Paint& paint, Blend blend) {
  addTriangles(frame, corners.size() / 3 * 3, size, paint, blend,
               [corners](std::size_t corner) { return corners[corner]; });
}

void Canvas::addTriangles(const Frame& frame, std::size_t corners, Size size, const Paint& paint,
                          Blend blend, const std::function<Vec2(std::size_t)>& next) {
  const Rect target{{}, size};
  if (!frame || corners == 0 || !isInView(target, paint)) return;
  const Texture& texture = frame.picture->texture(*this);
  const Transform toWindow = _worldToWindow * paint.transform;
  const Pixel tint = tintOf(paint, blend);
  keep(texture);
  for (std::size_t corner = 0; corner < corners; ++corner) {
    const Vec2 point = next(corner);
    _frame.vertices().push_back(
        {toWindow.apply(pointIn(target, point)), tint, texture.texel(pointIn(frame.area, point))});
  }
  closeShape(texture, texture.inside());
}

void Canvas::pushClip(const Rect& world) {
  _clips.push_back(_clips.back().intersection(world));
  applyClip();
}

void Canvas::popClip() {
  _clips.pop_back();
  applyClip();
}

bool Canvas::isInView(const Rect& target, const Paint& paint) const {
  return !_clips.back().intersection(paint.transform.apply(target)).empty();
}

float Canvas::pixelScale(const Paint& paint) const {
  const Transform& map = paint.transform;
  return std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d)) * _worldToWindow.a;
}

Paint Canvas::snapped(Paint paint, Vec2 point) const {
  const Vec2 pixel = _worldToWindow.apply(paint.transform.apply(point));
  paint.transform.tx += (std::round(pixel.x) - pixel.x) / _worldToWindow.a;
  paint.transform.ty += (std::round(pixel.y) - pixel.y) / _worldToWindow.d;
  return paint;
}

std::shared_ptr<Texture> Canvas::makeTexture(const Bitmap& bitmap,
                                             const std::optional<Coverage>& coverage) {
  // As a table's felt or a sheet of cards: a page of its own.
  constexpr std::int64_t LARGE_BYTES = std::int64_t{1} << 20;
  constexpr std::int64_t MUCH_BYTES = std::int64_t{28} << 20;
  const std::int64_t bytes = std::int64_t{bitmap.pitch()} * bitmap.height();
  if (_makeRoom && bytes >= LARGE_BYTES && _device->pageBytes() + bytes > MUCH_BYTES) _makeRoom();
  ++_texturesMade;
  if (coverage) return std::make_shared<Texture>(_device, _atlas, bitmap, *coverage);
  ++_texturesMeasured;
  return std::make_shared<Texture>(_device, _atlas, bitmap, Coverage::of(bitmap));
}

void Canvas::addQuad(const Texture& texture, const Rect& source, const Rect& target,
                     const Paint& paint, Blend blend) {
  const Transform toWindow = _worldToWindow * paint.transform;
  const Pixel tint = tintOf(paint, blend);
  const auto corner = [&](Vec2 fraction) {
    return Vertex{toWindow.apply(pointIn(target, fraction)), tint,
                  texture.texel(pointIn(source, fraction))};
  };
  const Vertex bottomLeft = corner({0, 0});
  const Vertex topRight = corner({1, 1});
  keep(texture);
  const auto quad = Quad::laidOut(bottomLeft, corner({1, 0}), topRight, corner({0, 1}));
  _frame.vertices().insert(_frame.vertices().end(), quad.begin(), quad.end());
  const Size page = texture.page()->size();
  const bool upright = toWindow.b == 0 && toWindow.c == 0;
  // The white of a fill is one texel, with its copies round it.
  // A frame of a sheet hides what lies under its own inside.
  closeShape(texture, texture.insideOf(source),
             &texture == _white.get() ||
                 (upright &&
                  texelOnPixel(bottomLeft.position.x, topRight.position.x, bottomLeft.texel.x,
                               topRight.texel.x, page.width) &&
                  texelOnPixel(bottomLeft.position.y, topRight.position.y, bottomLeft.texel.y,
                               topRight.texel.y, page.height)));
}

/// A fill over many pixels, as a box's dimming or a table's fading cover, goes out without its
/// white texel: each pixel takes the shape's colour as it would from the texel, and the rasteriser
/// reads no page for it. A small one stays in the call of its page, as a call costs more.
Canvas::Batch Canvas::batchOf(const Shape& shape, const PixelRect& clip) const {
  constexpr std::int64_t LEAST_PLAIN_PIXELS = 256 * 256;
  const std::int64_t pixels = areaOf(intersectionOf(shape.bounds, clip));
  if (shape.texture == _white->serial() && pixels >= LEAST_PLAIN_PIXELS) {
    return {nullptr, clip, shape.unblended, false, 0};
  }
  return {shape.page, clip, shape.unblended, shape.unfiltered, shape.unfiltered ? pixels : 0};
}

void Canvas::keep(const Texture& texture) {
  if (_textures.empty() || _textures.back().get() != &texture) {
    _textures.push_back(texture.shared_from_this());
  }
}

void Canvas::closeShape(const Texture& texture, const Rect& inside, bool unfiltered) {
  _frame.closeShape(texture.page()->handle(), texture.serial(), texture.isOpaque(), texture.ink(),
                    inside, _clip, _window, unfiltered);
}

void Canvas::applyClip() {
  _clip = toPixels(_worldToWindow.apply(_clips.back()));
}

/// Parts may overlap, and each draws all that shows within it. One that reaches over parts drawn
/// before it is drawn only outside them, in pieces, where that fills fewer pixels than drawing it
/// whole by more than the passes that the pieces add: its shapes there may lie many deep, as coins
/// in a pile do.
void Canvas::submit(const Region& region, bool useLayer) {
  const std::span<const PixelRect> parts = region.rects();
  for (std::size_t at = 0; at < parts.size(); ++at) {
    const PixelRect& part = parts[at];
    _pieces.assign(1, part);
    for (const PixelRect& before : parts.first(at)) {
      _cut.clear();
      for (const PixelRect& piece : _pieces) {
        cutOut(piece, before, _cut);
      }
      std::swap(_pieces, _cut);
    }
    if (_pieces.size() == 1 && _pieces.front() == part) {
      drawAround(part, useLayer, MOST_SPLITS);
      continue;
    }
    const auto cost = [&](const PixelRect& rect) {
      return costOf(_frame, useLayer ? _layer.startOf(_frame, rect) : startOver(_frame, 0, rect),
                    rect);
    };
    std::int64_t piecewise =
        Region::PIXELS_PER_PASS * (static_cast<std::int64_t>(_pieces.size()) - 1);
    for (const PixelRect& piece : _pieces) {
      piecewise += cost(piece);
    }
    if (piecewise >= cost(part)) {
      drawAround(part, useLayer, MOST_SPLITS);
      continue;
    }
    for (const PixelRect& piece : _pieces) {
      drawAround(piece, useLayer, MOST_SPLITS);
    }
  }
  flush();
}

/// An opaque shape that hides much of a part but not all of it, as the top card of a pile or of a
/// spread does the cards beneath, parts it: what it hides is drawn from it up, and only the pieces
/// round it draw what lies beneath. That is done where it fills fewer pixels of shapes than the
/// part drawn whole by more than the calls that the pieces add, each worth a pass, and by as much
/// as a cover must hide to be worth drawing round: the copy or clear beneath is not counted, which
/// a cover over nothing else would save. Each shape beneath is then filled where it shows, in one
/// call for each piece rather than in pieces of its own.
void Canvas::drawAround(const PixelRect& part, bool useLayer, int splits) {
  constexpr int MOST_CANDIDATES = 3;
  // The whole window, as in a first frame or where a table comes up, is not parted: round a panel
  // or a strip that hides a few per cent of it, and its pieces again, that saved those pixels for
  // calls that cost more. The first picture came later, and the driver held more of such a frame
  // at once, the peak of the process's memory.
  if (part == _window) splits = 0;
  const auto& shapes = _frame.shapes();
  const auto startOf = [&](const PixelRect& rect) {
    return useLayer ? _layer.startOf(_frame, rect) : startOver(_frame, 0, rect);
  };
  // The pixels that the shapes fill, and a pass for each call: one for each change of page.
  const auto cost = [&](const PixelRect& rect) {
    std::int64_t pixels = 0;
    const SDL_Texture* page = nullptr;
    const std::size_t start = startOf(rect).first;
    const std::span<const std::uint32_t> near = _frame.touching(rect);
    for (const std::uint32_t at : std::span(std::ranges::lower_bound(near, start), near.end())) {
      const std::int64_t filled = areaOf(intersectionOf(shapes[at].bounds, rect));
      if (filled == 0) continue;
      pixels += filled;
      if (shapes[at].page != page || page == nullptr) pixels += Region::PIXELS_PER_PASS;
      page = shapes[at].page;
    }
    return pixels;
  };
  const std::size_t first = startOf(part).first;
  const std::span<const std::uint32_t> near = _frame.touching(part);
  _near.assign(std::ranges::lower_bound(near, first), near.end());
  std::int64_t whole = 0;
  std::int64_t best = 0;
  PixelRect bestHidden;
  std::vector<PixelRect> bestRing;
  int candidates = 0;
  for (auto place = _near.rbegin();
       splits > 0 && place != _near.rend() && candidates < MOST_CANDIDATES; ++place) {
    const std::size_t at = *place;
    const PixelRect hidden = intersectionOf(shapes[at].hides, part);
    if (areaOf(hidden) < Region::PIXELS_PER_PASS || hidden == part) continue;
    ++candidates;
    if (whole == 0) {
      whole = cost(part);
      best = whole - LEAST_HIDDEN;
    }
    std::vector<PixelRect> ring;
    cutOut(part, hidden, ring);
    std::int64_t piecewise = cost(hidden);
    for (const PixelRect& piece : ring) {
      piecewise += cost(piece);
    }
    if (piecewise < best) {
      best = piecewise;
      bestHidden = hidden;
      bestRing = std::move(ring);
    }
  }
  if (isEmpty(bestHidden)) {
    drawPart(_frame, part, useLayer);
    return;
  }
  drawPart(_frame, bestHidden, useLayer);
  for (const PixelRect& piece : bestRing) {
    drawAround(piece, useLayer, splits - 1);
  }
}

/// Everything of `list` that shows in `part`, from the last shape below it that hides all of it,
/// or else from the layer or black.
void Canvas::drawPart(const DrawList& list, const PixelRect& part, bool useLayer) {
  const auto& shapes = list.shapes();
  const PartStart start = useLayer ? _layer.startOf(_frame, part) : startOver(list, 0, part);
  beginPart(part);
  // Nothing below looks up the list again while these are read.
  const std::span<const std::uint32_t> near = list.touching(part);
  const auto above = std::ranges::lower_bound(near, start.first);
  _covers.clear();
  for (const std::uint32_t at : std::span(above, near.end())) {
    const PixelRect hides = intersectionOf(shapes[at].hides, part);
    if (areaOf(hides) >= LEAST_HIDDEN) _covers.push_back({at, hides});
  }
  if (start.under != PartStart::Under::Nothing) {
    // What the part starts from shows only round the shapes that paint over it.
    // The layer's pieces go out together, in one call, before the shapes over them.
    const bool copied = start.under == PartStart::Under::Layer;
    if (!cutUnderCovers(_covers, part, !copied)) _shown.assign(1, part);
    for (const PixelRect& piece : _shown) {
      if (copied) {
        _layerCopies.push_back(piece);
      } else {
        _device->clear(piece);
      }
      _counters.filledPixels += areaOf(piece);
    }
  }
  for (const std::uint32_t at : std::span(above, near.end())) {
    const Shape& shape = shapes[at];
    const PixelRect clip = intersectionOf(shape.clip, part);
    if (!overlap(shape.bounds, clip)) continue;
    const PixelRect drawn = intersectionOf(shape.bounds, clip);
    const auto coversAbove = std::ranges::upper_bound(_covers, std::size_t{at}, {},
                                                      [](const Cover& cover) { return cover.at; });
    if (!cutUnderCovers({coversAbove, _covers.end()}, drawn, !cuttable(shape))) {
      addShape(list, shape, clip);
      ++_counters.shapesDrawn;
      _counters.filledPixels += areaOf(drawn);
      continue;
    }
    for (const PixelRect& piece : _shown) {
      addShape(list, shape, piece);
      _counters.filledPixels += areaOf(piece);
    }
    if (!_shown.empty()) ++_counters.shapesDrawn;
  }
}

/// Opaque shapes above a card paint over most of it, as the cards of a hand fanned out do each
/// other. Leaves in `_shown` the pieces of `drawn` that none of `above` that hides much of it
/// paints over, and says whether drawing only those is worth the calls that each piece adds, its
/// own clip parting it from the shapes round it.
bool Canvas::cutUnderCovers(std::span<const Cover> above, const PixelRect& drawn,
                            bool piecesAddCalls) {
  if (above.empty()) return false;
  constexpr std::size_t MOST_PIECES = 6;
  _shown.assign(1, drawn);
  std::int64_t hidden = 0;
  for (auto cover = above.begin(); cover != above.end() && !_shown.empty(); ++cover) {
    _cutShown.clear();
    for (const PixelRect& piece : _shown) {
      const std::int64_t covered = areaOf(intersectionOf(piece, cover->hides));
      if (covered == areaOf(piece) || covered >= LEAST_HIDDEN) {
        cutOut(piece, cover->hides, _cutShown);
        hidden += covered;
      } else {
        _cutShown.push_back(piece);
      }
    }
    std::swap(_shown, _cutShown);
    if (_shown.size() > MOST_PIECES) return false;
  }
  if (hidden == 0) return false;
  return _shown.empty() || !piecesAddCalls ||
         hidden >= Region::PIXELS_PER_PASS * static_cast<std::int64_t>(_shown.size() + 1);
}

/// Parts that do not overlap may send their shapes in any order among each other's, so those of
/// one page and blending go out together where no clip parts them. A part that overlaps one
/// drawn before it waits until those have gone out.
void Canvas::beginPart(const PixelRect& part) {
  if (std::ranges::any_of(_pendingParts,
                          [&](const PixelRect& before) { return overlap(before, part); })) {
    flush();
  }
  _pendingParts.push_back(part);
  _joinFrom = 0;
}

/// Each pixel of it takes the texel under its centre, or the one colour of its white.
bool Canvas::cuttable(const Shape& shape) const {
  return shape.unfiltered || shape.texture == _white->serial();
}

/// A shape that lies within its clip needs none. One that each pixel draws from the texel under
/// its centre, or in one colour, is cut to its clip where it is an upright quad, and needs none
/// either; others are clipped, which a shape read filtered between texels must be: cut, the
/// rasteriser would weigh its texels a step differently in some pixels.
void Canvas::addShape(const DrawList& list, const Shape& shape, const PixelRect& clip) {
  const std::span<const Vertex> vertices = list.verticesOf(shape);
  const Batch batch = batchOf(shape, clip);
  const PixelRect reach = boundsOf(vertices);
  if (encloses(clip, reach)) {
    add(batch, vertices, reach, false);
    return;
  }
  if (cuttable(shape)) {
    std::array<Vertex, Quad::VERTICES> cut;
    switch (cutQuad(vertices, clip, shape.texture == _white->serial(), cut)) {
      case Cut::Empty: return;
      case Cut::Made: add(batch, cut, boundsOf(cut), false); return;
      case Cut::Impossible: break;
    }
  }
  add(batch, vertices, intersectionOf(reach, clip), true);
}

/// Whether a shape may go out in a call. Shapes that would be read unfiltered over so many pixels
/// go out in a call of their own rather than with a filtered one, as filtering them costs more than
/// the call. That call turns its page's filtering off and the next one back on, and each turn sends
/// all calls before it to the driver there and then, which costs the main thread more than
/// filtering a picture of a label's size. A shape that must be clipped goes only where the others
/// lie within its clip or share it.
bool Canvas::joins(const Call& call, const Batch& batch, const PixelRect& reach,
                   bool clipped) const {
  constexpr std::int64_t LEAST_UNFILTERED_PIXELS = 256 * 256;
  if (batch.page != call.batch.page || batch.unblended != call.batch.unblended) return false;
  const std::int64_t unfilteredLost =
      batch.unfiltered ? batch.unfilteredPixels : call.batch.unfilteredPixels;
  if (batch.unfiltered != call.batch.unfiltered && unfilteredLost >= LEAST_UNFILTERED_PIXELS) {
    return false;
  }
  if (clipped) {
    return call.clipped ? call.batch.clip == batch.clip : encloses(batch.clip, call.reach);
  }
  return !call.clipped || encloses(call.batch.clip, reach);
}

/// Into the first call from `_joinFrom` on that it may join, of a few, or else a call of its own.
void Canvas::add(const Batch& batch, std::span<const Vertex> vertices, const PixelRect& reach,
                 bool clipped) {
  constexpr std::size_t MOST_LOOKED_AT = 64;
  const std::size_t last = std::min(_callCount, _joinFrom + MOST_LOOKED_AT);
  std::size_t at = _joinFrom;
  while (at < last && !joins(_calls[at], batch, reach, clipped)) {
    ++at;
  }
  if (at == last) at = _callCount;
  if (at == _callCount) {
    if (_calls.size() == _callCount) _calls.emplace_back();
    Call& call = _calls[_callCount++];
    call.batch = batch;
    call.clipped = clipped;
    call.reach = reach;
    call.vertices.assign(vertices.begin(), vertices.end());
    _joinFrom = at;
    return;
  }
  Call& call = _calls[at];
  if (clipped && !call.clipped) {
    call.clipped = true;
    call.batch.clip = batch.clip;
  }
  call.reach = unionOf(call.reach, reach);
  call.batch.unfiltered = call.batch.unfiltered && batch.unfiltered;
  call.batch.unfilteredPixels += batch.unfilteredPixels;
  call.vertices.insert(call.vertices.end(), vertices.begin(), vertices.end());
  _joinFrom = at;
}

void Canvas::flush() {
  if (!_layerCopies.empty()) {
    _device->copyLayer(_layerCopies);
    _layerCopies.clear();
    ++_counters.layerCopyCalls;
  }
  for (std::size_t at = 0; at < _callCount; ++at) {
    Call& call = _calls[at];
    const Batch& batch = call.batch;
    _device->clip(call.clipped ? batch.clip : call.reach);
    _device->drawTriangles(batch.page, call.vertices, !batch.unblended, !batch.unfiltered);
    call.vertices.clear();
    ++_counters.drawCalls;
    if (batch.unfiltered) ++_counters.unfilteredCalls;
    if (!batch.page) ++_counters.plainCalls;
  }
  _callCount = 0;
  _joinFrom = 0;
  _pendingParts.clear();
}

}  // namespace vorla
