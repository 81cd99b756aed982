#include "engine/render/Display.h"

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
  _hasWindow = window.has_value();
}

void Display::draw() {
  if (!_device) open({});
  if (!_hasWindow) _device->setOutputSize(G_Director->windowSize());

  G_Pictures->beginDrawing();
  const std::int64_t bytesBefore = _device->pageBytes();
  _canvas->begin(G_Director->visibleRect());
  if (const auto scene = G_Director->runningScene()) drawTree(*_canvas, *scene, {});
  _canvas->end();
  ++_frames;
  if (_device->pageBytes() > std::max(bytesBefore, TEXTURE_BUDGET_BYTES)) G_Pictures->purgeUnused();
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
  return {_frames, _canvas->texturesMade(), _device->pageBytes(), _canvas->drawCalls()};
}

}  // namespace vorla
