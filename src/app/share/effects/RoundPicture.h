#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Fans of triangles, each round its first point, in fractions of a picture from its bottom-left
/// corner. Together they hold every pixel of the picture that is not wholly transparent.
using Outline = std::vector<std::vector<Vec2>>;

/// Triangles, each of three points in turn, in the same fractions, that hold every pixel of the
/// picture that is not wholly transparent and are drawn as one shape.
using Mesh = std::vector<Vec2>;

/// A picture drawn only within an outline of its content, and stretched over the node's size: a
/// burst of rays, whose content lies within the circle inscribed in it, or a beam. A square
/// picture that turns asks for the bounds of the turned square to be drawn anew each frame, up to
/// twice the area of the circle's; a disc asks for little more than the circle's, and fills no
/// more. What lies outside the outline must be wholly transparent, as it is not drawn.
class RoundPicture : public Node {
public:
  RoundPicture(std::string_view picture, Size size, const Outline& outline = Disc(),
               Blend blend = Blend::Normal);
  RoundPicture(std::string_view picture, Size size, const Mesh& mesh, Blend blend = Blend::Normal);

  /// Fills `holder`, which carries the placement, colour, opacity and animation that a sprite
  /// would; its colour and opacity pass on to the picture.
  static void Fill(Node& holder, std::string_view picture, const Outline& outline = Disc(),
                   Blend blend = Blend::Normal);
  static void Fill(Node& holder, std::string_view picture, const Mesh& mesh,
                   Blend blend = Blend::Normal);

  /// A polygon whose sides touch the inscribed circle, each corner inside the picture.
  static const Outline& Disc();

  /// Twelve rays from the centre, as the art's sunbursts draw them: each a wedge 68 of 512 wide
  /// at the rim, one along each axis and the rest 30 degrees apart. Five eighths of the disc.
  /// A software rasteriser shades the pixels along an edge that two triangles share once for
  /// each, so the rays are cut into triangles whose shared edges are short: a polygon round the
  /// centre, where the rays meet, and a few triangles along each ray.
  static const Mesh& Rays();

  /// The band between two circles round the centre, in radii of the inscribed circle: a glowing
  /// ring, clear within `inner` and beyond `outer`. Outside, it keeps to the picture, cut at its
  /// corners along the outer circle; inside, to a polygon within the inner circle.
  static Outline Ring(double inner, double outer);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  Frame _frame;
  Outline _outline;
  Mesh _mesh;
  Blend _blend;
};

}  // namespace vorla
