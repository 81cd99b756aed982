#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/device/Texture.h"
#include "engine/render/picture/Picture.h"

namespace vorla {
namespace {

constexpr float HALF = 0.5F;

/// With premultiplied colours, a tint without alpha adds its light and hides nothing.
Pixel tintOf(const Paint& paint, Blend blend) {
  Pixel tint = Pixel::of(paint.color, paint.opacity);
  if (blend == Blend::Additive) tint.a = 0;
  return tint;
}

Vec2 pointIn(const Rect& rect, Vec2 fraction) {
  return rect.origin + Vec2{rect.size.width * fraction.x, rect.size.height * fraction.y};
}

PixelRect toPixels(const Rect& rect) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = pixel(rect.left());
  const int y = pixel(rect.bottom());
  return {x, y, pixel(rect.right()) - x, pixel(rect.top()) - y};
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Device> device)
    : _device(std::move(device)),
      _atlas(std::make_shared<Atlas>(_device)),
      _white(makeTexture(Bitmap(1, 1, Pixel::of(WHITE, OPAQUE)))) {}

void Canvas::begin(const Rect& visible) {
  const float scale = _device->outputSize().width / visible.size.width;
  _visible = visible;
  _worldToWindow = {scale, 0, 0, -scale, -visible.left() * scale, visible.top() * scale};
  _clips = {visible};
  _drawCalls = 0;
  applyClip();
}

void Canvas::end() {
  flush();
  submit();
  _page.reset();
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
                     const Paint& paint) {
  const Rect target{{}, size};
  if (!frame || !isInView(target, paint)) return;
  const Texture& texture = frame.picture->texture(*this);
  const Transform toWindow = _worldToWindow * paint.transform;
  const Pixel tint = tintOf(paint, Blend::Normal);
  usePageOf(texture);
  for (std::size_t last = 2; last < points.size(); ++last) {
    for (const Vec2 point : {points.front(), points[last - 1], points[last]}) {
      _vertices.push_back({toWindow.apply(pointIn(target, point)), tint,
                           texture.texel(pointIn(frame.area, point))});
    }
  }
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

std::shared_ptr<Texture> Canvas::makeTexture(const Bitmap& bitmap) {
  ++_texturesMade;
  return std::make_shared<Texture>(_device, _atlas, bitmap);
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
  usePageOf(texture);
  _vertices.insert(_vertices.end(),
                   {bottomLeft, corner({1, 0}), topRight, bottomLeft, topRight, corner({0, 1})});
}

void Canvas::usePageOf(const Texture& texture) {
  if (_drawn.empty() || _drawn.back().get() != &texture) {
    _drawn.push_back(texture.shared_from_this());
  }
  if (texture.page() == _page) return;
  flush();
  _page = texture.page();
}

void Canvas::applyClip() {
  flush();
  _clip = toPixels(_worldToWindow.apply(_clips.back()));
}

void Canvas::flush() {
  const std::size_t start = _batches.empty() ? 0 : _batches.back().end;
  if (_vertices.size() == start) return;
  _batches.push_back({_page, _clip, _vertices.size()});
  ++_drawCalls;
}

void Canvas::submit() {
  _device->clip(toPixels(_worldToWindow.apply(_visible)));
  _device->clear();
  std::size_t start = 0;
  std::optional<PixelRect> clip;
  for (const Batch& batch : _batches) {
    if (clip != batch.clip) _device->clip(*(clip = batch.clip));
    _device->drawTriangles(batch.page->handle(),
                           std::span(_vertices).subspan(start, batch.end - start));
    start = batch.end;
  }
  _batches.clear();
  _vertices.clear();
  _drawn.clear();
}

}  // namespace vorla
