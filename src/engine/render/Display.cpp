#include "engine/render/Display.h"

#include <cstring>

#include "engine/render/Canvas.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

/// Beyond this, pictures that nothing shows give way to new ones.
constexpr std::int64_t TEXTURE_BUDGET_BYTES = std::int64_t{36} << 20;

Paint withFlips(Paint paint, const Node& node) {
  const Size size = node.size();
  if (node.isFlippedX()) paint.transform = paint.transform * Transform{.a = -1, .tx = size.width};
  if (node.isFlippedY()) paint.transform = paint.transform * Transform{.d = -1, .ty = size.height};
  return paint;
}

void drawTree(Canvas& canvas, Node& node, const Paint& inherited);

void drawChildren(Canvas& canvas, const Node& node, std::span<const std::unique_ptr<Node>> children,
                  const Paint& paint) {
  if (children.empty()) return;
  const Paint passedOn = node.cascades() ? paint : Paint{paint.transform};
  if (passedOn.opacity == 0) return;
  if (node.clipsChildren()) canvas.pushClip(paint.transform.apply(Rect{{}, node.size()}));
  for (const auto& child : children) {
    drawTree(canvas, *child, passedOn);
  }
  if (node.clipsChildren()) canvas.popClip();
}

void drawTree(Canvas& canvas, Node& node, const Paint& inherited) {
  if (!node.isDrawn()) return;
  const Paint paint{inherited.transform * node.localTransform(), inherited.color * node.color(),
                    inherited.opacity * node.opacity() / OPAQUE};
  const auto& children = node.children();
  const auto firstInFront =
      std::ranges::partition_point(children, [](const auto& child) { return child->zOrder() < 0; });

  drawChildren(canvas, node, {children.begin(), firstInFront}, paint);
  if (paint.opacity > 0) guarded([&] { node.draw(canvas, withFlips(paint, node)); });
  drawChildren(canvas, node, {firstInFront, children.end()}, paint);
}

/// The smallest rectangle outside which the two pictures agree.
std::optional<PixelRect> differenceOf(const Bitmap& first, const Bitmap& second) {
  std::optional<PixelRect> difference;
  for (int y = 0; y < first.height(); ++y) {
    const Pixel* one = first.data() + std::ptrdiff_t{y} * first.width();
    const Pixel* other = second.data() + std::ptrdiff_t{y} * second.width();
    if (std::memcmp(one, other, static_cast<std::size_t>(first.pitch())) == 0) continue;
    int left = 0;
    while (one[left] == other[left])
      ++left;
    int right = first.width();
    while (one[right - 1] == other[right - 1])
      --right;
    difference = unionOf(difference.value_or(PixelRect{}), {left, y, right - left, 1});
  }
  return difference;
}

}  // namespace

Display::Display() = default;

Display::~Display() = default;

Device& Display::openWindow(const WindowOptions& options) {
  expect(!_device, "the display is open already");
  open(options);
  return *_device;
}

void Display::open(const std::optional<WindowOptions>& window) {
  _device = std::make_shared<Device>(window);
  _canvas = std::make_unique<Canvas>(_device);
  _canvas->beforeLargeTexture([] { G_Pictures->purgeUnused(); });
  _hasWindow = window.has_value();
}

void Display::draw() {
  if (!_device) open({});
  if (!_hasWindow) _device->setOutputSize(G_Director->windowSize());

  G_Pictures->beginDrawing();
  const std::int64_t bytesBefore = _device->pageBytes();
  if (!_device->beginPicture()) _canvas->forgetPicture();
  _canvas->begin(G_Director->visibleRect());
  if (const auto scene = G_Director->runningScene()) drawTree(*_canvas, *scene, {});
  if (_onDifference) {
    _canvas->end([this] { compareWays(); });
  } else {
    _canvas->end();
  }
  ++_frames;
  _allDrawnPixels += _canvas->drawnRegion().area();
  if (_device->pageBytes() > std::max(bytesBefore, TEXTURE_BUDGET_BYTES)) G_Pictures->purgeUnused();
}

void Display::present() {
  _device->present(_canvas->drawnRegion().rects());
}

void Display::forgetPicture() {
  if (_device) _device->forgetPicture();
}

void Display::forgetScreen() {
  if (_canvas) _canvas->forgetLayer();
}

void Display::checkEachFrame(std::function<void(const PixelRect&)> onDifference) {
  _onDifference = std::move(onDifference);
}

void Display::compareWays() {
  if (_canvas->drawnRegion().isWhole()) return;
  _device->readBack(_partly);
  _device->beginReference();
  _canvas->redrawWhole();
  _device->readBack(_whole);
  _device->beginPicture();
  if (const auto difference = differenceOf(_partly, _whole)) _onDifference(*difference);
}

Bitmap Display::capture() {
  // Labels whose scale has changed ask for a second frame, in which they are sharp.
  G_Director->takeDrawRequest();
  draw();
  if (G_Director->takeDrawRequest()) draw();
  return _device->readBack();
}

DrawStats Display::stats() const {
  if (!_device) return {};
  const Region& drawn = _canvas->drawnRegion();
  const DrawCounters& counters = _canvas->counters();
  return {.frames = _frames,
          .texturesMade = _canvas->texturesMade(),
          .texturesMeasured = _canvas->texturesMeasured(),
          .textureBytes = _device->pageBytes(),
          .mostTextureBytes = _device->mostPageBytes(),
          .layerBytes = _device->layerBytes(),
          .layerPasses = _canvas->layerPasses(),
          .drawCalls = counters.drawCalls,
          .unfilteredCalls = counters.unfilteredCalls,
          .plainCalls = counters.plainCalls,
          .shapesDrawn = counters.shapesDrawn,
          .drawnPixels = drawn.area(),
          .filledPixels = counters.filledPixels,
          .windowPixels = areaOf(drawn.window()),
          .allDrawnPixels = _allDrawnPixels};
}

}  // namespace vorla
