#include "engine/render/Display.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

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

bool samePaint(const Paint& one, const Paint& other) {
  return one.transform == other.transform && one.color == other.color &&
         one.opacity == other.opacity;
}

}  // namespace

/// What shapes were drawn under: the same draws under the same gives the same shapes.
struct DrawnUnder {
  std::uint64_t setting = 0;
  Rect clip;
  Paint inherited;

  bool isNow(const Canvas& canvas, const Paint& paint) const {
    return setting == canvas.setting() && clip == canvas.clip() && samePaint(inherited, paint);
  }
  static DrawnUnder now(const Canvas& canvas, const Paint& paint) {
    return {canvas.setting(), canvas.clip(), paint};
  }
};

/// Children that follow each other from the first of a group and drew as in the frame before, as
/// a desk of chips at rest beneath those that fly in: while the same ones stay still, their shapes
/// are drawn again in one piece, unvisited, though their parent changes.
struct StillRun {
  /// Fewer children cost less to visit than to keep.
  static constexpr std::size_t FEWEST = 8;

  std::vector<Node*> nodes;
  std::vector<std::size_t> ends;  ///< of `shapes`, after each node's
  DrawList shapes;
  std::uint64_t checkedAt = 0;  ///< the changes so far as it was last drawn
  DrawnUnder under;

  /// How many of the run still lead `children`, each unchanged.
  std::size_t stillLeading(std::span<const std::unique_ptr<Node>> children, const Canvas& canvas,
                           const Paint& paint) const {
    if (!under.isNow(canvas, paint)) return 0;
    std::size_t still = 0;
    while (still < nodes.size() && still < children.size() &&
           children[still].get() == nodes[still] && nodes[still]->lastChange() <= checkedAt) {
      ++still;
    }
    return still;
  }

  void add(Node& node, const DrawList& drawn) {
    shapes.append(drawn);
    nodes.push_back(&node);
    ends.push_back(shapes.shapes().size());
  }

  void keepFirst(std::size_t count) {
    nodes.resize(count);
    ends.resize(count);
    shapes.keepFirst(count == 0 ? 0 : ends.back());
  }
};

/// What a subtree drew, and under what: while nothing in it changes and it is drawn under the same
/// paint, clip and canvas setting, it draws the same shapes, and they are drawn again unvisited.
struct DrawnSubtree {
  std::uint64_t walkedAt = 0;  ///< the changes so far as it was last walked
  DrawnUnder under;
  bool walked = false;
  bool kept = false;  ///< whether `shapes` holds what it drew
  DrawList shapes;
  /// Of the children behind the node and those in front, while it changes.
  std::unique_ptr<StillRun> behind;
  std::unique_ptr<StillRun> inFront;

  bool drawsAsBefore(const Node& node, const Canvas& canvas, const Paint& paint) const {
    return walked && node.lastChange() <= walkedAt && under.isNow(canvas, paint);
  }

  void forgetShapes() {
    kept = false;
    shapes = {};
  }
};

namespace {

struct Walk {
  Canvas& canvas;
  std::int64_t visited = 0;
};

bool drawTree(Walk& walk, Node& node, const Paint& inherited);

void drawChildren(Walk& walk, const Node& node, std::span<const std::unique_ptr<Node>> children,
                  const Paint& paint, std::unique_ptr<StillRun>& run) {
  if (children.empty()) return;
  const Paint passedOn = node.cascades() ? paint : Paint{paint.transform};
  if (passedOn.opacity == 0) return;
  Canvas& canvas = walk.canvas;
  if (node.clipsChildren()) canvas.pushClip(paint.transform.apply(Rect{{}, node.size()}));
  if (children.size() < StillRun::FEWEST) {
    run.reset();
    for (const auto& child : children) {
      drawTree(walk, *child, passedOn);
    }
  } else {
    if (!run) run = std::make_unique<StillRun>();
    const std::uint64_t checkedAt = Node::changesSoFar();
    const std::size_t still = run->stillLeading(children, canvas, passedOn);
    run->keepFirst(still);
    if (still > 0) canvas.drawAgain(run->shapes);
    bool grows = true;
    for (const auto& child : children.subspan(still)) {
      grows = drawTree(walk, *child, passedOn) && grows;
      if (grows) run->add(*child, child->drawnSubtree()->shapes);
    }
    if (run->nodes.size() < StillRun::FEWEST) {
      run->keepFirst(0);
    } else {
      // The run holds their shapes now; should it break before one, that one is walked again.
      for (Node* joined : std::span(run->nodes).subspan(still)) {
        joined->drawnSubtree()->forgetShapes();
      }
    }
    run->checkedAt = checkedAt;
    run->under = DrawnUnder::now(canvas, passedOn);
  }
  if (node.clipsChildren()) canvas.popClip();
}

/// Once a subtree has drawn as it did in the frame before, its shapes are kept, and what its
/// children and runs of them kept is let go: what is kept of a still screen is about one copy of
/// its shapes.
void keepDrawing(Canvas& canvas, Node& node, std::size_t first, DrawnSubtree& drawn) {
  canvas.keepShapes(first, drawn.shapes);
  drawn.kept = true;
  drawn.behind.reset();
  drawn.inFront.reset();
  for (const auto& child : node.children()) {
    if (const auto& below = child->drawnSubtree(); below && below->kept) below->forgetShapes();
  }
}

/// Whether it drew again what it kept.
bool drawTree(Walk& walk, Node& node, const Paint& inherited) {
  if (!node.isDrawn()) return false;
  ++walk.visited;
  Canvas& canvas = walk.canvas;
  auto& drawn = node.drawnSubtree();
  const bool asBefore = drawn && drawn->drawsAsBefore(node, canvas, inherited);
  if (asBefore && drawn->kept) {
    canvas.drawAgain(drawn->shapes);
    return true;
  }
  if (!drawn) drawn = std::make_shared<DrawnSubtree>();
  const std::uint64_t walkedAt = Node::changesSoFar();
  const std::size_t first = canvas.shapesSoFar();

  const Paint paint{inherited.transform * node.localTransform(), inherited.color * node.color(),
                    inherited.opacity * node.opacity() / OPAQUE};
  const auto& children = node.children();
  const auto firstInFront =
      std::ranges::partition_point(children, [](const auto& child) { return child->zOrder() < 0; });

  drawChildren(walk, node, {children.begin(), firstInFront}, paint, drawn->behind);
  if (paint.opacity > 0) guarded([&] { node.draw(canvas, withFlips(paint, node)); });
  drawChildren(walk, node, {firstInFront, children.end()}, paint, drawn->inFront);

  // A change while it drew, as a label's that sharpens in the next frame, keeps nothing.
  const bool still = node.lastChange() <= walkedAt;
  if (asBefore && still) {
    keepDrawing(canvas, node, first, *drawn);
  } else if (drawn->kept) {
    drawn->forgetShapes();
  }
  drawn->walkedAt = walkedAt;
  drawn->under = DrawnUnder::now(canvas, inherited);
  drawn->walked = still;
  return false;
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
  Walk walk{*_canvas};
  if (const auto scene = G_Director->runningScene()) drawTree(walk, *scene, {});
  _nodesVisited = walk.visited;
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
          .layerCopyCalls = counters.layerCopyCalls,
          .shapesDrawn = counters.shapesDrawn,
          .nodesVisited = _nodesVisited,
          .drawnPixels = drawn.area(),
          .filledPixels = counters.filledPixels,
          .shapesRead = counters.shapesRead,
          .windowPixels = areaOf(drawn.window()),
          .allDrawnPixels = _allDrawnPixels};
}

}  // namespace vorla
