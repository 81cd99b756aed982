#pragma once

#include <string_view>

#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// A picture whose content lies within the circle inscribed in it, such as a burst of rays, drawn
/// as a polygon round that circle and stretched over the node's size. A square picture that turns
/// asks for the bounds of the turned square to be drawn anew each frame, up to twice the area of
/// the circle's; this asks for little more than the circle's. What lies outside the circle must be
/// wholly transparent, as it is not drawn.
class RoundPicture : public Node {
public:
  RoundPicture(std::string_view picture, Size size);

  /// Fills `holder`, which carries the placement, colour and animation that a sprite would.
  static void Fill(Node& holder, std::string_view picture);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  Frame _frame;
};

}  // namespace vorla
