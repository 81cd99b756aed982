#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage/Region.h"
#include "engine/render/device/Device.h"

struct SDL_Texture;

namespace vorla {

/// The six vertices of a quad, two triangles that share its diagonal from the bottom-left corner of
/// its picture to the top-right, with its corners read by name.
class Quad {
public:
  static constexpr std::size_t VERTICES = 6;

  /// In the order in which they go out.
  static std::array<Vertex, VERTICES> laidOut(const Vertex& bottomLeft, const Vertex& bottomRight,
                                              const Vertex& topRight, const Vertex& topLeft) {
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
  }

  /// None for a shape of any other number of vertices, as a fan.
  static std::optional<Quad> of(std::span<const Vertex> vertices) {
    if (vertices.size() != VERTICES) return {};
    return Quad(vertices);
  }

  const Vertex& bottomLeft() const { return _vertices[BOTTOM_LEFT]; }
  const Vertex& bottomRight() const { return _vertices[BOTTOM_RIGHT]; }
  const Vertex& topRight() const { return _vertices[TOP_RIGHT]; }
  const Vertex& topLeft() const { return _vertices[TOP_LEFT]; }

private:
  enum Corner : std::size_t { BOTTOM_LEFT = 0, BOTTOM_RIGHT = 1, TOP_RIGHT = 2, TOP_LEFT = 5 };

  explicit Quad(std::span<const Vertex> vertices) : _vertices(vertices) {}

  std::span<const Vertex> _vertices;
};

/// One quad or fan of a frame, as it goes to the graphics card.
struct Shape {
  SDL_Texture* page = nullptr;
  std::uint64_t texture = 0;  ///< the serial of the texture, which no other has
  PixelRect clip;
  PixelRect bounds;  ///< the pixels that it may touch, within its clip
  PixelRect hides;   ///< the pixels that it surely paints over with opaque ones; often none
  bool opaque = false;
  /// Opaque and large enough that filling it without blending saves more than the call it adds.
  bool unblended = false;
  /// Reading the page without filtering gives the same colours for less work: each pixel lies on
  /// the centre of one texel, or the texture has but one colour.
  bool unfiltered = false;
  std::uint32_t first = 0;  ///< of its vertices
  std::uint32_t count = 0;
  std::uint64_t hash = 0;
  /// Shared by the copies of a shape that was kept to be drawn again, and by no other; none for a
  /// shape drawn anew. Copies are the same without a look at their vertices.
  std::uint64_t kept = 0;
};

/// What a frame draws, in order. Two frames whose lists agree show the same pixels.
class DrawList {
public:
  void clear();

  /// The vertices added since the last shape become one, if they show anywhere in `window`.
  /// Outside `ink`, in the page's texel coordinates, the texture is clear, so that a quad touches
  /// only the pixels that draw from within it; within `inside` every read of it is opaque, so that
  /// an upright quad at full opacity hides what lies beneath the pixels that draw from there.
  void closeShape(SDL_Texture* page, std::uint64_t texture, bool opaqueTexture, const Rect& ink,
                  const Rect& inside, const PixelRect& clip, const PixelRect& window,
                  bool unfiltered = false);

  std::vector<Vertex>& vertices() { return _vertices; }
  const std::vector<Shape>& shapes() const { return _shapes; }
  std::span<const Vertex> verticesOf(const Shape& shape) const {
    return std::span(_vertices).subspan(shape.first, shape.count);
  }

  bool same(const Shape& mine, const DrawList& other, const Shape& theirs) const;

  /// How many shapes from the first on agree with those of `other`.
  std::size_t samePrefix(const DrawList& other) const;

  /// How far the shapes that reach into `part` agree, from the first on, with those of `other`.
  struct Agreement {
    std::size_t after = 0;           ///< the place after the last of this list's that agrees
    std::size_t firstDifferent = 0;  ///< of this list's, or its size if all agree
    bool allOfOther = false;         ///< every one of `other`'s that reaches into it agrees
  };
  Agreement agreementWithin(const DrawList& other, const PixelRect& part) const;

  /// Becomes the first `count` shapes of `other`.
  void copyPrefix(const DrawList& other, std::size_t count);

  /// Becomes the shapes of `other` at these places, in their order.
  void copySome(const DrawList& other, std::span<const std::size_t> places);

  /// Becomes the shapes of `other` from `first` on, kept: each is told from any other by its
  /// `kept`.
  void copyFrom(const DrawList& other, std::size_t first);

  /// Adds the shapes of `run` after its own, as they are.
  void append(const DrawList& run);

  /// Keeps only its first `count` shapes.
  void keepFirst(std::size_t count);

  /// The places of the shapes whose bounds or what they hide reach into `part`, in drawing order;
  /// of an empty part, all of them. They hold until the next call on this list. What a part draws
  /// is found among these alone, so that a frame of a thousand shapes does not read them all for
  /// each of its parts.
  std::span<const std::uint32_t> touching(const PixelRect& part) const;

  /// How many shapes the calls of `touching` on this thread have read, in all.
  static std::int64_t shapesRead();

private:
  /// Of each square of a grid over where the shapes lie, those that reach into it, in order.
  struct Places {
    bool made = false;
    PixelRect area;
    int columns = 0;
    int rows = 0;
    std::vector<PixelRect> reach;     ///< of each shape, its bounds with what it hides
    std::vector<std::uint32_t> wide;  ///< those that reach over many squares, in no square
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> shapes;
    std::vector<std::uint32_t> next;
    std::vector<std::uint64_t> marks;  ///< a bit for each shape, clear between lookups
  };
  void makePlaces() const;
  void changed() {
    _places.made = false;
    _asked.reset();
  }

  std::vector<Vertex> _vertices;
  std::vector<Shape> _shapes;
  std::uint32_t _closed = 0;
  mutable Places _places;
  mutable std::vector<std::uint32_t> _touching;
  /// The part that `_touching` was found for: a part's start, cost and drawing each ask for it.
  mutable std::optional<PixelRect> _asked;
};

/// Adds every part of the window where `now` may show other pixels than `before`: the bounds of
/// the shapes that came, went, changed or were drawn in another order, but not where an opaque
/// shape that both frames draw above them hides them in both.
/// The whole pixels round the vertices. A pixel is drawn only where its centre lies within the
/// shape, so these hold every pixel that it touches; filtering changes colours, not that reach.
PixelRect boundsOf(std::span<const Vertex> vertices);

void addChanges(const DrawList& before, const DrawList& now, Region& changed);

}  // namespace vorla
