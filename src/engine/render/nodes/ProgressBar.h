#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/picture/Frame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Uncovers a picture as its percentage grows. Anchored at its centre; it starts at the picture's
/// size and at 0 %.
class ProgressBar : public Node {
public:
  enum class Shape {
    Linear,  ///< from left to right
    Radial,  ///< clockwise from the top; flip the node for the other way round
  };

  explicit ProgressBar(std::string_view picture, Shape shape = Shape::Linear);

  /// Held between 0 and 100.
  void setPercent(float percent);
  float percent() const { return _percent; }

  /// A radial bar whose picture is a ring, clear within `inner` and beyond `outer` radii of the
  /// circle inscribed in it, is drawn between the two alone: round the outer circle, the picture
  /// cut at its corners; within the inner one, a polygon.
  void setBand(float inner, float outer);

  void draw(Canvas& canvas, const Paint& paint) override;

private:
  Frame _frame;
  Shape _shape;
  float _percent = 0;
  std::optional<std::pair<float, float>> _band;
};

}  // namespace vorla
