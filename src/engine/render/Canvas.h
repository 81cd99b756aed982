#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/device/Device.h"
#include "engine/render/picture/Frame.h"
#include "engine/scene/Paint.h"

namespace vorla {

class Page;
class Texture;
struct Atlas;

/// What nodes draw on. Shapes that follow each other on one page go out in one call, whatever
/// their colour and blending. Targets are in the space that the paint's transform starts from.
///
/// The calls go to the graphics card only at the end of the frame, after every picture and text
/// that first shows in it has been uploaded: a software rasteriser would otherwise finish all that
/// was drawn so far before it let a page that is drawn from change.
class Canvas {
public:
  explicit Canvas(std::shared_ptr<Device> device);

  /// Starts a frame in which the part `visible` of the world fills the window.
  void begin(const Rect& visible);
  void end();
  int drawCalls() const { return _drawCalls; }

  void fill(const Rect& target, const Paint& paint);
  void draw(const Frame& frame, const Rect& target, const Paint& paint,
            Blend blend = Blend::Normal);
  void draw(const Texture& texture, const Rect& target, const Paint& paint);

  /// A fan of triangles round the first point. The points are fractions of both frame and `size`.
  void drawFan(const Frame& frame, std::span<const Vec2> points, Size size, const Paint& paint);

  /// Until it is popped, nothing shows outside this part of the world.
  void pushClip(const Rect& world);
  void popClip();
  bool isInView(const Rect& target, const Paint& paint) const;
  const Rect& visibleRect() const { return _visible; }

  /// How many of the window's pixels one unit covers, along the axis on which it covers most.
  float pixelScale(const Paint& paint) const;

  /// Shifted so that `point` lies on a corner of the window's pixels.
  Paint snapped(Paint paint, Vec2 point) const;

  std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap);
  std::int64_t texturesMade() const { return _texturesMade; }

private:
  /// The shapes since the last change of page or clip, which go out in one call.
  struct Batch {
    std::shared_ptr<Page> page;
    PixelRect clip;
    std::size_t end = 0;  ///< of its vertices, which start where the batch before ends
  };

  void addQuad(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint,
               Blend blend);
  void usePageOf(const Texture& texture);
  void applyClip();
  void flush();
  void submit();

  std::shared_ptr<Device> _device;
  std::shared_ptr<Atlas> _atlas;
  std::int64_t _texturesMade = 0;
  std::shared_ptr<Texture> _white;

  Rect _visible;
  Transform _worldToWindow;
  std::vector<Rect> _clips;

  std::shared_ptr<Page> _page;
  PixelRect _clip;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;

  /// What the frame draws from stays until it has gone out, so that no other picture takes its
  /// place on a page meanwhile.
  std::vector<std::shared_ptr<const Texture>> _drawn;
  int _drawCalls = 0;
};

}  // namespace vorla
