#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/damage/DrawList.h"
#include "engine/render/damage/Region.h"
#include "engine/render/damage/StillLayer.h"
#include "engine/render/device/Device.h"
#include "engine/render/picture/Frame.h"
#include "engine/scene/Paint.h"

namespace vorla {

class Page;
class Texture;
struct Atlas;

/// What the drawing of a frame did, in all its parts.
struct DrawCounters {
  int drawCalls = 0;
  int unfilteredCalls = 0;  ///< of those, the ones that read their pages unfiltered
  int plainCalls = 0;       ///< and the ones that fill their shapes with their colours alone
  int layerCopyCalls = 0;  ///< besides those, the calls that copy from the layer of what lies still
  int shapesDrawn = 0;
  /// Each pixel that a part's copy of the layer, clear or shapes fill, as often as it is filled:
  /// over the pixels drawn anew, how many times each is filled.
  std::int64_t filledPixels = 0;
  /// The shapes that finding what each part draws read, as it reads only those near the part.
  std::int64_t shapesRead = 0;
};

/// What nodes draw on. Targets are in the space that the paint's transform starts from.
///
/// The picture stays between frames. A frame is compared with the one before, shape by shape, and
/// only the parts of the window where they differ are drawn anew, each clipped to its part. Shapes
/// that follow each other on one page go out in one call, whatever their colour and blending.
///
/// The calls go to the graphics card only at the end of the frame, after every picture and text
/// that first shows in it has been uploaded: a software rasteriser would otherwise finish all that
/// was drawn so far before it let a page that is drawn from change.
///
/// What goes into the layer of what lies still, from which parts start, is for its `StillLayer` to
/// decide; the canvas draws the layer as it is asked.
class Canvas : private LayerPainter {
public:
  explicit Canvas(std::shared_ptr<Device> device);

  /// Starts a frame in which the part `visible` of the world fills the window.
  void begin(const Rect& visible);

  /// Draws what changed since the last frame, or everything after `forgetPicture`. The frame's
  /// textures stay until `afterDrawing` has run.
  void end(const std::function<void()>& afterDrawing = {});

  /// The next frame is drawn whole, as the picture of the last one is lost.
  void forgetPicture() { _pictureKept = false; }

  /// Frees the layer of what lies still, as when the screen that it holds goes.
  void forgetLayer();

  /// Draws the whole frame again, as it would be without the one before; only while it ends.
  void redrawWhole();

  /// What the latest frame drew anew, in the window's pixels.
  const Region& drawnRegion() const { return _drawn; }
  /// Of the latest frame; passes into the layer count their calls, not their shapes or pixels.
  const DrawCounters& counters() const { return _counters; }
  /// How many times frames have drawn into the layer of what lies still, in all.
  std::int64_t layerPasses() const { return _layer.passes(); }

  void fill(const Rect& target, const Paint& paint);
  void draw(const Frame& frame, const Rect& target, const Paint& paint,
            Blend blend = Blend::Normal);
  void draw(const Texture& texture, const Rect& target, const Paint& paint);

  /// A fan of triangles round the first point. The points are fractions of both frame and `size`.
  void drawFan(const Frame& frame, std::span<const Vec2> points, Size size, const Paint& paint,
               Blend blend = Blend::Normal);

  /// Triangles, each of three points in turn, as one shape; the points as for `drawFan`.
  void drawTriangles(const Frame& frame, std::span<const Vec2> corners, Size size,
                     const Paint& paint, Blend blend = Blend::Normal);

  /// How many shapes the frame holds so far.
  std::size_t shapesSoFar() const { return _frame.shapes().size(); }
  /// Keeps the frame's shapes from `first` on, to be drawn again in a later frame of the same
  /// `setting` by `drawAgain`.
  void keepShapes(std::size_t first, DrawList& kept) const { kept.copyFrom(_frame, first); }
  void drawAgain(const DrawList& kept) { _frame.append(kept); }
  /// The same draws under the same clip give the same shapes while this stays: it changes with
  /// the part of the world that shows, the window's size and a screen forgotten.
  std::uint64_t setting() const { return _setting; }
  const Rect& clip() const { return _clips.back(); }

  /// Until it is popped, nothing shows outside this part of the world.
  void pushClip(const Rect& world);
  void popClip();
  bool isInView(const Rect& target, const Paint& paint) const;
  const Rect& visibleRect() const { return _visible; }

  /// How many of the window's pixels one unit covers, along the axis on which it covers most.
  float pixelScale(const Paint& paint) const;

  /// Shifted so that `point` lies on a corner of the window's pixels.
  Paint snapped(Paint paint, Vec2 point) const;

  /// With the bitmap's coverage where it is known already.
  std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap,
                                       const std::optional<Coverage>& coverage = {});
  std::int64_t texturesMade() const { return _texturesMade; }
  /// Of those, the ones whose bitmaps were measured as they were made.
  std::int64_t texturesMeasured() const { return _texturesMeasured; }

  /// Called before a large texture is made while the textures already take much memory, so that
  /// what nothing shows can go first.
  void beforeLargeTexture(std::function<void()> makeRoom) { _makeRoom = std::move(makeRoom); }

private:
  /// How a shape goes out: on which page, blended or not, filtered or not, and clipped to what.
  struct Batch {
    SDL_Texture* page = nullptr;  ///< none for a fill that goes out by itself
    PixelRect clip;
    bool unblended = false;
    bool unfiltered = false;  ///< as every shape in it may be
    /// Of its shapes that could be read unfiltered, the pixels that they fill.
    std::int64_t unfilteredPixels = 0;
  };

  /// Shapes of one page and blending that go out in one call. A shape that lies within its clip,
  /// or that is cut to it, needs none: such shapes of parts that do not overlap share calls.
  struct Call {
    Batch batch;
    bool clipped = false;  ///< to `batch.clip`, which some of its shapes need
    PixelRect reach;       ///< the pixels that its shapes may touch
    std::vector<Vertex> vertices;
  };

  /// The corners of the triangles that `next` gives, one after another, as one shape.
  void addTriangles(const Frame& frame, std::size_t corners, Size size, const Paint& paint,
                    Blend blend, const std::function<Vec2(std::size_t)>& next);
  void addQuad(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint,
               Blend blend);
  Batch batchOf(const Shape& shape, const PixelRect& clip) const;
  void keep(const Texture& texture);
  void closeShape(const Texture& texture, const Rect& inside, bool unfiltered = false);
  void applyClip();
  void paintLayer(const DrawList& shapes) override;
  void paintOnLayer(const DrawList& list, std::size_t first, std::size_t end) override;
  void repaintLayer(const DrawList& shapes, const Region& parts) override;
  void submit(const Region& region, bool useLayer);
  void drawPart(const DrawList& list, const PixelRect& part, bool useLayer);
  void drawAround(const PixelRect& part, bool useLayer, int splits);
  void beginPart(const PixelRect& part);
  bool cuttable(const Shape& shape) const;
  void addShape(const DrawList& list, const Shape& shape, const PixelRect& clip);
  void add(const Batch& batch, std::span<const Vertex> vertices, const PixelRect& reach,
           bool clipped);
  bool joins(const Call& call, const Batch& batch, const PixelRect& reach, bool clipped) const;
  void flush();

  std::shared_ptr<Device> _device;
  std::shared_ptr<Atlas> _atlas;
  std::int64_t _texturesMade = 0;
  std::int64_t _texturesMeasured = 0;
  std::function<void()> _makeRoom;
  std::shared_ptr<Texture> _white;

  Rect _visible;
  Transform _worldToWindow;
  std::vector<Rect> _clips;

  PixelRect _clip;
  std::uint64_t _setting = 0;
  PixelRect _window;
  PixelRect _lastWindow;
  DrawList _frame;
  DrawList _lastFrame;
  bool _pictureKept = false;
  Region _drawn;

  StillLayer _layer;

  /// Of a part being drawn, what lies outside those drawn before it.
  std::vector<PixelRect> _pieces;
  std::vector<PixelRect> _cut;
  /// Of a part being parted round what hides much of it, the places of the shapes that touch it.
  std::vector<std::uint32_t> _near;

  /// Of a part being drawn, the opaque shapes that hide much of it, in drawing order.
  struct Cover {
    std::size_t at;
    PixelRect hides;
  };
  std::vector<Cover> _covers;
  bool cutUnderCovers(std::span<const Cover> above, const PixelRect& drawn,
                      bool piecesAddCalls = true);
  /// Of a shape in it, the pieces that those above it leave to be seen.
  std::vector<PixelRect> _shown;
  std::vector<PixelRect> _cutShown;

  /// The calls that wait to go out, of the parts drawn since the last that overlapped another.
  std::vector<Call> _calls;
  std::size_t _callCount = 0;
  /// The first call that the part being drawn may still add to: its shapes go out in order.
  std::size_t _joinFrom = 0;
  std::vector<PixelRect> _pendingParts;
  /// The pieces of those parts that start from a copy of the layer.
  std::vector<PixelRect> _layerCopies;

  /// What the frame draws from stays until it has gone out, so that no other picture takes its
  /// place on a page meanwhile.
  std::vector<std::shared_ptr<const Texture>> _textures;
  DrawCounters _counters;
};

}  // namespace vorla
